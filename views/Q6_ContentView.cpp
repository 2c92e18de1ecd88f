/*
 * Shows a passage whose sentences are links and treats the selected text as the answer.
 * showSentences makes each link's target carry the range its sentence takes in the document; a
 * click parses that range and selects it, and getAnswer reads the selection back. A stored answer
 * is restored by selecting its text again. The event filter keeps stray presses and double clicks
 * from disturbing the selection.
 */
#include "Q6_ContentView.h"

#include "AnswerView.h"
#include "ViewParts.h"
#include "WidgetCommon.h"
#include "ui_Q6_ContentView.h"

#include <QHash>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {
// Goes through the fragment because QTextCursor::selectedText() has U+2029 in place of line ends,
// which would not match a text taken from toPlainText().
QString textOf(const QTextCursor& cursor) {
    return cursor.selection().toPlainText();
}

// Where each link of the document begins and ends, by its target.
QHash<QString, SentenceLinks::Range> linkRanges(const QTextDocument* document) {
    QHash<QString, SentenceLinks::Range> ranges;
    for (const SentenceLinks::Link& link : ViewParts::sentenceLinksIn(document)) {
        // If a target occurs more than once, its first range is kept.
        if (!ranges.contains(link.href))
            ranges.insert(link.href, link.range);
    }
    return ranges;
}

bool sameRanges(const QVector<SentenceLinks::Range>& a, const QVector<SentenceLinks::Range>& b) {
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).start != b.at(i).start || a.at(i).end != b.at(i).end)
            return false;
    }
    return true;
}
} // namespace

Q6_ContentView::Q6_ContentView(QWidget* parent) : BaseView(parent), ui(new Ui::Q6_ContentView) {
    ui->setupUi(this);
    connect(ui->text_question, &QTextBrowser::anchorClicked, this, &Q6_ContentView::setAnswer,
            Qt::DirectConnection);
    // A text browser gets its mouse events on the viewport, so a filter on the browser itself
    // would miss them.
    ui->text_question->viewport()->installEventFilter(this);
}

Q6_ContentView::~Q6_ContentView() = default;

void Q6_ContentView::setQuestion(Question question) {
    this->question = question;
    initContent();
}

void Q6_ContentView::initContent() {
    const QVector<SentenceLinks::Range> sentences =
        showSentences(ViewParts::showPassageBanner(question, ui->p_tip));
    ui->text_tips->setText(QStringLiteral("<body style=\";margin-left:25px;margin-right:25px;\"><br/>") +
                           question.tips + QStringLiteral("</body>"));
    // Trimmed for the panel only; restoreSelection compares the stored answer as it is.
    answerView = ViewParts::newAnswerPanel({question.q_ans.trimmed(), question.q_y_ans.trimmed()},
                                           question.explanation);
    ui->verticalLayout->addWidget(answerView);
    ui->verticalLayout->addStretch();
    answerView->hide();
    // Comes after showSentences because setHtml replaces the document and drops any selection.
    restoreSelection(sentences);
}

QVector<SentenceLinks::Range> Q6_ContentView::showSentences(const QString& passage) {
    // Entities, runs of spaces and line endings shrink on display, so the counted
    // places can miss; each link is given the places its sentence really takes.
    const SentenceLinks links(passage);
    const QVector<SentenceLinks::Range> counted = links.countedRanges();
    ui->text_question->setHtml(formatPassageHtml(links.html(counted)));
    const QHash<QString, SentenceLinks::Range> found = linkRanges(ui->text_question->document());
    QVector<SentenceLinks::Range> shown;
    // Looked up by the counted target, with one entry per counted range, so both lists stay
    // parallel. If a link counted at 10 to 20 really stands at 6 to 16, shown gets 6 to 16 and the
    // page is set again with that target. A target not found gives a default Range.
    for (const SentenceLinks::Range& range : counted)
        shown << found.value(SentenceLinks::href(range));
    if (!sameRanges(shown, counted))
        ui->text_question->setHtml(formatPassageHtml(links.html(shown)));
    return shown;
}

void Q6_ContentView::restoreSelection(const QVector<SentenceLinks::Range>& sentences) {
    if (question.q_y_ans.isEmpty())
        return;
    QTextCursor cursor(ui->text_question->document());
    // Whole sentences are tried first, since a plain search could hit the same words inside an
    // earlier sentence. Of equal sentences the first is selected.
    for (const SentenceLinks::Range& range : sentences) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        if (textOf(cursor) == question.q_y_ans) {
            select(range.start, range.end);
            return;
        }
    }
    // A selection dragged with the mouse is found where it first stands.
    const int at = ui->text_question->document()->toPlainText().indexOf(question.q_y_ans);
    // A text that is not found gives -1 and leaves nothing selected. Found at 40 with 12
    // characters, it is selected from 40 to 52.
    if (at >= 0)
        select(at, at + question.q_y_ans.size());
}

void Q6_ContentView::select(int start, int end) {
    // characterCount() includes the closing paragraph mark: 100 characters of text count as 101,
    // and 100 is the last position a cursor can take.
    const int last = ui->text_question->document()->characterCount() - 1;
    QTextCursor cursor = ui->text_question->textCursor();
    cursor.setPosition(qBound(0, start, last));
    cursor.setPosition(qBound(0, end, last), QTextCursor::KeepAnchor);
    // textCursor() returned a copy, so the selection shows only once it is set back.
    ui->text_question->setTextCursor(cursor);
}

QString Q6_ContentView::getAnswer() {
    return textOf(ui->text_question->textCursor());
}

void Q6_ContentView::showAnswer(bool show) {
    ViewParts::showPanel(answerView, show);
}

bool Q6_ContentView::eventFilter(QObject* watched, QEvent* event) {
    // Only a sentence changes the answer: a press beside every sentence (an indent, the
    // space below the text) would clear it, a double click would leave one word of it.
    if (watched == ui->text_question->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        // anchorAt expects viewport coordinates, which pos() already has because the event was
        // sent to the viewport.
        if (event->type() == QEvent::MouseButtonPress &&
            ui->text_question->anchorAt(static_cast<QMouseEvent*>(event)->pos()).isEmpty())
            return true;
    }
    return BaseView::eventFilter(watched, event);
}

void Q6_ContentView::setAnswer(QUrl ans) {
    const SentenceLinks::Range range = SentenceLinks::parseHref(ans.toDisplayString());
    select(range.start, range.end);
    // Emitted here and not in select, so restoring a stored answer does not report a change.
    emit answerChanged();
}
