/*
 * Lets the student choose how many questions of each type to practise, and shows the answer log of
 * the selected pool below. The choices gather in one int array, with one entry per type followed
 * by the filter settings, and that array is handed to the quiz when it starts. Any change of pool,
 * filter or difficulty runs through initValue, which counts what is available and refills the
 * number lists. The bank is first read in aboutToShow, not in the constructor.
 */
#include "QuestionTypeView.h"
#include "MainMenu.h"

#include "MessageBox.h"
#include "MockTestStore.h"
#include "PracticeLog.h"
#include "PracticeStore.h"
#include "QuizSession.h"
#include "RecordInfo.h"
#include "ui_QuestionTypeView.h"

#include <QAbstractListModel>
#include <QGridLayout>
#include <QListView>
#include <algorithm>

using namespace PracticeSelection;

namespace {
// A count as the note writes it: "四" for 4; larger numbers in digits.
QString countText(int n) {
    static const char* const numerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    return n >= 0 && n <= 10 ? QString::fromUtf8(numerals[n]) : QString::number(n);
}

// Adds up the questions of the pool's offers with no answer filter. An offer counts only when its
// qFrom equals the source code of one of the types, so offers from other sources add 0.
int poolQuestionCount(int pool) {
    int count = 0;
    for (const PracticeStore::Offer& offer :
         PracticeStore::offers(pool, QuestionStore::AnswerFilter::Any, 0)) {
        for (int type = 0; type < TypeCount; ++type)
            count += sourceCode(pool, type) == offer.qFrom ? offer.questions : 0;
    }
    return count;
}

// The numbers "0" to N of a type's list, made as they are shown: a large pool offers
// thousands of them after every change of the filter.
class NumberListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // A flat list: a valid parent is an item, and items have no children.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : rows;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Only the text roles get a value. Fonts, icons and the like stay at the view's defaults.
        if (!index.isValid() || index.row() >= rows || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return QString::number(index.row());
    }
    // As a list cleared and filled again: the first number is current afterwards.
    void offerUpTo(int top) {
        // The row count changes between the begin and end calls, as Qt's model contract asks;
        // otherwise the combo box would work with stale rows. With 5 rows and a top of 3, rows 0
        // to 4 go and rows 0 to 3 come, leaving 4.
        if (rows > 0) {
            beginRemoveRows(QModelIndex(), 0, rows - 1);
            rows = 0;
            endRemoveRows();
        }
        beginInsertRows(QModelIndex(), 0, std::max(0, top));
        // There is one row more than the top number because 0 is offered too. A top of 0 or less
        // still leaves the single row "0", so a list is never empty after this.
        rows = std::max(0, top) + 1;
        endInsertRows();
    }

private:
    int rows = 0;
};

// Indexed by type, so the order must match the type constants and the arrays in numberList and
// typeLabel.
const char* const TypeNames[TypeCount] = {"Quant-Multiple Answer",        "Quant-Multiple Choice",
                                          "Quant-Numeric Entry",          "Quant-Quantitative Comparison",
                                          "Verbal-Reading Comprehension", "Verbal-Text Completion",
                                          "Verbal-Sentence Equivalence",  "Quant-Data Interpretation"};
} // namespace

QuestionTypeView::QuestionTypeView(QWidget* parent) : MenuPage(parent), ui(new Ui::QuestionTypeView) {
    ui->setupUi(this);
    // The starting filter is held in three places: this array, the combo box and conditions. All
    // three are set to Unanswered here so that they agree before the first count.
    set[SortEntry] = Unanswered;
    ui->value_sort->addItems({QStringLiteral("All Questions"), QStringLiteral("Unanswered Question"),
                              QStringLiteral("Answered Incorrectly")});
    ui->value_difficullty->addItems({QStringLiteral("All Difficulties"), QStringLiteral("Easy"),
                                     QStringLiteral("Medium"), QStringLiteral("Hard"),
                                     QStringLiteral("Very Hard")});
    ui->value_time->addItem(QStringLiteral("No Limit"));
    for (int index = 1; index <= 10; ++index)
        ui->value_time->addItem(QStringLiteral("%1 minutes").arg(timeLimitMinutes(index)));
    // Set before the signals are connected below, so sortChanged does not run and read the bank
    // during construction.
    ui->value_sort->setCurrentIndex(Unanswered);
    conditions.sort = Unanswered;
    for (int type = 0; type < TypeCount; ++type) {
        QComboBox* list = numberList(type);
        list->setModel(new NumberListModel(list));
        // Sized by a few digits, not by measuring thousands of items.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(4);
        if (auto* popup = qobject_cast<QListView*>(list->view()))
            popup->setUniformItemSizes(true);
    }

    table = new RecordInfo(this);
    connect(table, &RecordInfo::reviewBySetAndIndex, this, &QuestionTypeView::goToReview);
    ui->widget->layout()->addWidget(table);

    connect(ui->value_sort, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QuestionTypeView::sortChanged);
    connect(ui->value_difficullty, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QuestionTypeView::difficultyChanged);
    connect(ui->value_time, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QuestionTypeView::timeChanged);
    connect(ui->button_start, &QPushButton::clicked, this, &QuestionTypeView::goToTest);
    connect(ui->button_reset, &QPushButton::clicked, this, &QuestionTypeView::actionReset);
    connect(ui->button_help, &QPushButton::clicked, this, &QuestionTypeView::actionHelp);
    connect(ui->button_home, &QPushButton::clicked, this, &QuestionTypeView::actionHome);
    connect(ui->button_clean, &QPushButton::clicked, this, &QuestionTypeView::actionClean);

    // The bank is read once the page is about to show, by reflash().
    pool = 1;
    // Only the names are written here. The intro and the note need counts from the bank, and
    // textsShownFor stays -1 so that the first showing still writes them.
    showTypeNames();
    fitTypeLabels();
}

QuestionTypeView::~QuestionTypeView() = default;

void QuestionTypeView::aboutToShow() {
    reflash();
}

// The one mapping from a type to its combo box. The index is not checked, so callers must pass 0
// to TypeCount - 1.
QComboBox* QuestionTypeView::numberList(int type) const {
    QComboBox* const lists[TypeCount] = {ui->v_MA, ui->v_MC, ui->v_NE, ui->v_QC,
                                         ui->v_RC, ui->v_TC, ui->v_SE, ui->v_DI};
    return lists[type];
}

QLabel* QuestionTypeView::typeLabel(int type) const {
    QLabel* const labels[TypeCount] = {ui->label_MA, ui->label_MC, ui->label_NE, ui->label_QC,
                                       ui->label_RC, ui->label_TC, ui->label_SE, ui->label_DI};
    return labels[type];
}

// Recounts what pool and conditions can supply and refills the lists. A sort or difficulty out of
// range is ignored and the last valid one stays in force. The refill puts every list back to 0, so
// a caller that wants to keep the entered numbers must save them first, as sortChanged does.
void QuestionTypeView::initValue(int sort, int difficulty) {
    if (isValidSort(sort))
        conditions.sort = sort;
    if (isValidDifficulty(difficulty))
        conditions.difficulty = difficulty;
    // The quiz draws with the same rule, so every number offered can be drawn.
    const QVector<int> counts = availableCounts(pool, conditions);
    // A type missing from the counts gets 0 from value(), and so offers just the number 0.
    for (int type : {MA, MC, NE, QC, DI, RC, TC, SE})
        static_cast<NumberListModel*>(numberList(type)->model())->offerUpTo(counts.value(type));
}

// Runs at every showing, because answers given in a quiz since then change both the log and the
// numbers available. The texts are skipped when they already belong to this pool.
void QuestionTypeView::reflash() {
    showPoolTexts();
    table->initData(pool);
    initValue(set[SortEntry], set[DifficultyEntry]);
}

void QuestionTypeView::sortChanged(int sort) {
    // Kept in the array as well, because goToTest hands the array to the quiz and the other
    // handlers pass this entry back to initValue.
    set[SortEntry] = sort;
    // The numbers entered stay, as far as the new filter still offers them.
    int chosen[TypeCount];
    // Read before initValue, which resets the lists.
    for (int type = 0; type < TypeCount; ++type)
        chosen[type] = numberList(type)->currentIndex();
    initValue(sort, set[DifficultyEntry]);
    for (int type = 0; type < TypeCount; ++type) {
        QComboBox* list = numberList(type);
        // A number above the new top falls to that top: with 12 chosen and a list that now runs
        // from 0 to 7, count is 8 and the result is 7.
        list->setCurrentIndex(qBound(0, chosen[type], list->count() - 1));
    }
}

// Unlike a change of the sort filter, this leaves the lists at 0 after the refill.
void QuestionTypeView::difficultyChanged(int difficulty) {
    set[DifficultyEntry] = difficulty;
    initValue(set[SortEntry], difficulty);
}

// The time limit does not affect which questions are available, so nothing is recounted. The entry
// holds the index in the list, not minutes.
void QuestionTypeView::timeChanged(int time) {
    set[TimeEntry] = time;
}

void QuestionTypeView::goToTest() {
    bool any = false;
    for (int type = 0; type < TypeCount; ++type) {
        // The lists are the source of the numbers: whatever the type entries held before is
        // overwritten here. The filter entries were kept current by their own handlers and are
        // left alone.
        set[type] = numberList(type)->currentText().toInt();
        any = any || set[type] != 0;
    }
    if (!any) {
        MessageBox::information(this, QStringLiteral("Warning"),
                                QStringLiteral("Please select at least one question type."));
        return;
    }
    // Receivers get a pointer to this page's own array, which later choices overwrite. The set
    // goes out before the page change, so a directly connected quiz is loaded by the time its page
    // is asked for.
    emit setQuestionSet(set, pool);
    emit changeIndex(MainMenu::Quiz);
}

void QuestionTypeView::goToTestBySet() {
    goToTest();
}

// The pool must be stored first, since the calls below read it.
void QuestionTypeView::selectPool(int newPool, bool checked) {
    pool = newPool;
    if (checked)
        showPoolTexts();
    initValue(set[SortEntry], set[DifficultyEntry]);
    table->initData(pool);
    // The prefix differs between the pools, so the names change width and may need another font
    // size.
    fitTypeLabels();
}

void QuestionTypeView::showTypeNames() {
    const QString prefix = pool == 0 ? QStringLiteral("Corvel ") : QStringLiteral("机经预测 ");
    for (int type = 0; type < TypeCount; ++type)
        typeLabel(type)->setText(prefix + QLatin1String(TypeNames[type]));
}

void QuestionTypeView::showPoolTexts() {
    // The bank's questions and mock tests stay as they are while the program runs: they are
    // counted once per pool, not at every showing.
    if (textsShownFor == pool)
        return;
    // Recorded before the work, so a further call for the same pool returns at once. Switching to
    // the other pool and back writes the texts again, because only the last pool is remembered.
    textsShownFor = pool;
    showTypeNames();
    // What the bank holds, counted: the pool's questions, and mock tests whose questions
    // are their own rows, not drawn from the pools.
    ui->label_6->setText(
        QStringLiteral("分题型练习部分的%1题库收录了%2道题目。学生可选择Question Pool，Question "
                       "Number，Difficulty 和 Time Limit生成Quiz，每个Quiz做完会出现一个Review "
                       "Report，可查看解析，加入错题本。")
            .arg(pool == 0 ? QStringLiteral("Corvel") : QStringLiteral("机经预测"))
            .arg(poolQuestionCount(pool)));
    ui->label_7->setText(QStringLiteral("注：Take a Mock Test 中的%1套Corvel套题的题目不在以下题库中")
                             .arg(countText(MockTestStore::loadAll().size())));
}

// Caps each side on its own: a hint of 1200 by 500 becomes 1000 by 500. Without the cap the wide
// contents could keep the window from shrinking to a size that the fit functions can handle.
QSize QuestionTypeView::minimumSizeHint() const {
    return QWidget::minimumSizeHint().boundedTo(QSize(1000, 600));
}

void QuestionTypeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The controls come before the names, as their widths may change the space the layout has to
    // give.
    fitControls();
    fitTypeLabels();
}

// Tries font sizes from the largest down and applies the first whose total width fits. Nothing is
// set on the widgets until a size is chosen, so the trials cause no layout changes.
void QuestionTypeView::fitControls() {
    // The row of lists shows every item whole: at the form's sizes where the window is
    // wide enough, smaller on a narrow one.
    QLabel* const captions[] = {ui->label, ui->label_2, ui->label_3};
    QComboBox* const lists[] = {ui->value_sort, ui->value_difficullty, ui->value_time};
    // The 40 pixels kept back are not available to the row.
    const int available = width() - 40;
    for (int shrink = 0; shrink <= 6; ++shrink) {
        // The fixed part of the row: both buttons plus 100 pixels for gaps and margins.
        int needed = ui->button_start->width() + ui->button_reset->width() + 8 * 10 + 20;
        QFont captionFont = captions[0]->font();
        // Captions go from 18 points down to 12 and lists from 16 down to 10, always 2 points
        // apart.
        captionFont.setPointSize(18 - shrink);
        QFont listFont = lists[0]->font();
        listFont.setPointSize(16 - shrink);
        int widths[3];
        for (int i = 0; i < 3; ++i) {
            needed += QFontMetrics(captionFont).horizontalAdvance(captions[i]->text());
            int widest = 0;
            for (int item = 0; item < lists[i]->count(); ++item)
                widest = qMax(widest, QFontMetrics(listFont).horizontalAdvance(lists[i]->itemText(item)));
            // Room for the frame and the arrow besides the text.
            widths[i] = qMax(114, widest + 40);
            needed += widths[i];
        }
        // The last step is taken even when it is too wide, so the function always sets some size.
        if (needed <= available || shrink == 6) {
            for (int i = 0; i < 3; ++i) {
                captions[i]->setFont(captionFont);
                lists[i]->setFont(listFont);
                lists[i]->setMinimumWidth(widths[i]);
            }
            return;
        }
    }
}

// Finds one size for all the names, so the column looks even: a size counts only if every name
// fits at it. The search goes from large to small and from one line to two, and stops at the first
// hit.
void QuestionTypeView::fitTypeLabels() {
    // The name columns take what the lists and suffixes leave; word wrap lets them narrow.
    QGridLayout* grid = ui->gridLayout;
    // The names stand in two grid columns and the narrower one decides: cells of 210 and 190 give
    // 190. The floor of 50 covers a grid not yet laid out, whose cells have no useful width.
    const int column = qMax(50, qMin(grid->cellRect(0, 0).width(), grid->cellRect(0, 3).width()));
    const int formSize = 16;
    int chosen = 0;
    // One line down to 13 points; below that two lines, which keep the rows low enough.
    for (int lines : {1, 2}) {
        // One line tries 16, 15, 14 and 13 points; two lines try 13, 12 and 11. Once chosen is set
        // the condition fails at once, so the second round is skipped too.
        for (int size = lines == 1 ? formSize : 13; size >= (lines == 1 ? 13 : 11) && !chosen; --size) {
            QFont font = typeLabel(0)->font();
            font.setPointSize(size);
            const QFontMetrics metrics(font);
            bool fits = true;
            for (int type = 0; type < TypeCount && fits; ++type) {
                const QString text = typeLabel(type)->text();
                // The height of 10000 leaves the wrapping free to take as many lines as it needs;
                // the result is then measured against the allowed number. The width must be
                // checked as well, since a single long word cannot wrap and sticks out.
                const QRect needed = metrics.boundingRect(QRect(0, 0, column, 10000), Qt::TextWordWrap, text);
                // A line's height as drawn, with the fallback font of the Chinese prefix.
                const int line = metrics.boundingRect(QRect(0, 0, 10000, 10000), 0, text).height();
                fits = needed.width() <= column && needed.height() <= lines * line;
            }
            if (fits)
                chosen = size;
        }
    }
    for (int type = 0; type < TypeCount; ++type) {
        QFont font = typeLabel(type)->font();
        font.setPointSize(chosen ? chosen : 12);
        typeLabel(type)->setFont(font);
    }
}

// setupUi connects this slot by its name, which joins the button's object name and the signal.
// Renaming either one breaks the link without a compile error.
void QuestionTypeView::on_type1_clicked(bool checked) {
    selectPool(0, checked);
}

void QuestionTypeView::on_type2_clicked(bool checked) {
    selectPool(1, checked);
}

void QuestionTypeView::actionReset() {
    if (!MessageBox::confirm(nullptr,
                             QStringLiteral("是否确定重置做题记录？\n\n（注意：选择YES，Unanswered、Answered "
                                            "incorrectly的记录将会被清空）")))
        return;
    // Resetting the progress changes which questions count as unanswered or wrong, so the lists
    // are refilled afterwards. The log table is separate and keeps its rows; actionClean empties
    // that one.
    PracticeStore::resetProgress();
    set[SortEntry] = ui->value_sort->currentIndex();
    initValue(set[SortEntry], set[DifficultyEntry]);
}

void QuestionTypeView::actionClean() {
    if (!MessageBox::confirm(
            nullptr, QStringLiteral("是否确定清空答题记录？\n\n（注意：选择YES，表格内的做题记录会被清空）")))
        return;
    // Clears the log alone. The numbers on offer are not recounted here.
    PracticeLog::clear();
    table->reflash();
}

void QuestionTypeView::goToReview(int* ids, int index, int num) {
    // Names this page as the parent of the review, and sends the questions before asking for the
    // page change.
    emit reviewBySetAndIndex(ids, index, num, MainMenu::PracticeSetUp);
    emit changeIndex(MainMenu::SingleReview);
}

void QuestionTypeView::actionHelp() {
    MessageBox::help(this);
}

void QuestionTypeView::actionHome() {
    emit changeIndex(MainMenu::Start);
}

// Finds the type by the sending list's object name, so it has to run as a slot. goToTest reads the
// lists again in any case.
void QuestionTypeView::valueChanged(int value) {
    const QString name = sender() ? sender()->objectName() : QString();
    for (int type = 0; type < TypeCount; ++type) {
        if (numberList(type)->objectName() == name)
            set[type] = value;
    }
}
