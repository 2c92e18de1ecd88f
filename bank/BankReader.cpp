/*
 * Turns parsed blocks into the bank's sets, questions, passages, figures and texts, then ties them
 * together by name. readFile walks the blocks in file order with a FileState, whose set number
 * comes from the header and goes into the ids of what follows. Passages and figures sit in
 * vectors, with an index from name to position. Resolving is a separate step after all reading, so
 * a text may name a figure or passage defined further on or in another file. Errors are collected
 * and reading goes on, so one run can report many of them.
 */
#include "BankSource.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

using namespace BankRules;

// Where the reading of one file stands.
struct BankSource::FileState {
    QString file;
    // 0 means that no header has been accepted yet. It cannot be a real set: mock tests start at 1
    // and the lowest pool is 100.
    int qFrom = 0;
    int qNo = 0;
    // Passage blocks met so far, rejected ones included; it numbers their ids.
    int passages = 0;
};

namespace {

// The first field with the key wins. A missing key and an empty value look the same here, so
// callers that must tell them apart ask hasField.
QString fieldValue(const SourceBlock& block, const QString& key) {
    for (const SourceField& field : block.fields) {
        if (field.key == key)
            return field.value;
    }
    return QString();
}

bool hasField(const SourceBlock& block, const QString& key) {
    return std::any_of(block.fields.cbegin(), block.fields.cend(),
                       [&](const SourceField& f) { return f.key == key; });
}

// The whole text must be a number that fits an int: " 7 " gives 7, while "", "7x" and "2.5" give
// nothing.
std::optional<int> intOf(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

// Reports every bad key instead of stopping at the first. The fields stay in the block, so the
// caller can still read the good ones. The subject is put before each message, as in "question 3:
// ".
bool BankSource::checkKeys(const SourceBlock& block, const QStringList& allowed, const QString& subject) {
    bool ok = true;
    QSet<QString> seen;
    for (const SourceField& field : block.fields) {
        if (!allowed.contains(field.key)) {
            error(block.file, field.line, subject + QStringLiteral("unknown key '%1'").arg(field.key));
            // An unknown key that is repeated is reported as unknown each time, since this test
            // comes before the one for repeats.
            ok = false;
        } else if (seen.contains(field.key)) {
            error(block.file, field.line, subject + QStringLiteral("key '%1' given twice").arg(field.key));
            ok = false;
        }
        seen.insert(field.key);
    }
    return ok;
}

void BankSource::readFile(const QString& file, const QVector<SourceBlock>& blocks) {
    FileState state;
    state.file = file;
    for (const SourceBlock& block : blocks) {
        // These kinds build their ids or folder from the set number. Tips and types do not, so
        // they may stand in a file without a header.
        const bool inSet = block.kind == QLatin1String("question") ||
                           block.kind == QLatin1String("passage") || block.kind == QLatin1String("figure");
        if (inSet && state.qFrom == 0) {
            error(
                file, block.line,
                QStringLiteral("[%1] comes before the file's [mock-test] or [pool] header").arg(block.kind));
            continue;
        }
        if (block.kind == QLatin1String("mock-test")) {
            readMockTest(block, state);
        } else if (block.kind == QLatin1String("pool")) {
            readPool(block, state);
        } else if (block.kind == QLatin1String("question")) {
            // Raised before the question is read, so one with errors still takes its number and
            // those after it keep theirs.
            ++state.qNo;
            // The number in the header is optional and only checked, never used. Text that is no
            // number gives an empty optional, which is unequal to any count and so is reported.
            if (!block.arg.isEmpty() && intOf(block.arg) != state.qNo) {
                error(file, block.line,
                      QStringLiteral("question %1: the header says [question %2]; numbers follow "
                                     "the file order")
                          .arg(state.qNo)
                          .arg(block.arg));
            }
            readQuestion(block, state.qFrom, state.qNo);
        } else if (block.kind == QLatin1String("passage")) {
            readPassage(block, state);
        } else if (block.kind == QLatin1String("figure")) {
            readFigure(block, state);
        } else if (block.kind == QLatin1String("tip") || block.kind == QLatin1String("type")) {
            readText(block);
        }
    }
}

void BankSource::readMockTest(const SourceBlock& block, FileState& state) {
    checkKeys(block, {QStringLiteral("name"), QStringLiteral("order")}, QString());
    const std::optional<int> id = intOf(block.arg);
    // The upper limit keeps mock tests below the pools, which start at 100. Both kinds share the
    // keys of questionSets.
    if (!id || *id < 1 || *id > 99) {
        error(state.file, block.line, QStringLiteral("a mock test has an id from 1 to 99: [mock-test 1]"));
        // The file is left without a set, so its questions, passages and figures are then reported
        // as coming before a header.
        return;
    }
    Set set;
    set.file = state.file;
    set.line = block.line;
    set.qFrom = *id;
    set.mock = true;
    set.title = fieldValue(block, QStringLiteral("name"));
    // Reported, but the set is still added, so its questions are read and checked in the same run.
    if (set.title.isEmpty())
        error(state.file, block.line, QStringLiteral("mock test %1 needs a 'name'").arg(*id));
    set.order = *id;
    // Without the key the order is the id; a value that is no whole number is reported and falls
    // back to the id as well.
    if (hasField(block, QStringLiteral("order"))) {
        const std::optional<int> order = intOf(fieldValue(block, QStringLiteral("order")));
        if (!order)
            error(state.file, block.line, QStringLiteral("'order' is a whole number"));
        set.order = order.value_or(*id);
    }
    addSet(block, set, state);
}

void BankSource::readPool(const SourceBlock& block, FileState& state) {
    // The empty list means that a pool header takes no fields, so whatever is given there is
    // reported.
    checkKeys(block, {}, QString());
    const QStringList words = block.arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The size is tested inside the lambda because the search runs before the header is checked,
    // and words may be empty.
    const auto type = std::find_if(poolTypes().cbegin(), poolTypes().cend(), [&](const PoolType& t) {
        return words.size() == 2 && words.at(1) == QLatin1String(t.name);
    });
    if (words.size() != 2 || (words.at(0) != QLatin1String("0") && words.at(0) != QLatin1String("1")) ||
        type == poolTypes().cend()) {
        error(state.file, block.line,
              QStringLiteral("a pool header is [pool 0 MA]: pool 0 or 1, type MA, MC, NE, QC, DI, RC, TC "
                             "or SE"));
        return;
    }
    Set set;
    set.file = state.file;
    set.line = block.line;
    // "[pool 1 DI]" gives 1 * 1000 + 450 = 1450, and "[pool 0 DI]" gives 450.
    set.qFrom = words.at(0).toInt() * 1000 + type->offset;
    set.title = QStringLiteral("pool %1 %2").arg(words.at(0), words.at(1));
    addSet(block, set, state);
}

// Sets the file's set number only when the set is accepted. After a second header the first one
// stays in force. When another file already defined the set, the number stays 0, so this file's
// questions are reported and not mixed into the other set.
void BankSource::addSet(const SourceBlock& block, const Set& set, FileState& state) {
    if (state.qFrom != 0) {
        error(state.file, block.line, QStringLiteral("a file holds one [mock-test] or [pool] header"));
    } else if (questionSets.contains(set.qFrom)) {
        const Set& other = questionSets.value(set.qFrom);
        error(state.file, block.line,
              QStringLiteral("%1 is already defined at %2:%3").arg(set.title, other.file).arg(other.line));
    } else {
        questionSets.insert(set.qFrom, set);
        state.qFrom = set.qFrom;
    }
}

void BankSource::readPassage(const SourceBlock& block, FileState& state) {
    checkKeys(block, {QStringLiteral("text"), QStringLiteral("heading")}, QString());
    Passage passage;
    passage.name = block.arg;
    // The second passage of set 1500 gets 1500002. Question ids are built the same way, so a
    // passage and a question can have the same number; one goes to passageId, the other to q_id.
    passage.id = state.qFrom * 1000 + ++state.passages;
    passage.text = fieldValue(block, QStringLiteral("text"));
    passage.heading = fieldValue(block, QStringLiteral("heading"));
    passage.file = state.file;
    passage.line = block.line;
    if (passage.name.isEmpty() || passage.name.contains(QLatin1Char(' '))) {
        error(state.file, block.line, QStringLiteral("a passage has a name without spaces: [passage name]"));
    } else if (passageIndex.contains(passage.name)) {
        const Passage& other = passages.at(passageIndex.value(passage.name));
        error(state.file, block.line,
              QStringLiteral("passage '%1' is already defined at %2:%3")
                  .arg(passage.name, other.file)
                  .arg(other.line));
    } else {
        // A passage without text is still kept, so the questions naming it do not add errors about
        // a missing passage.
        if (passage.text.trimmed().isEmpty())
            error(state.file, block.line, QStringLiteral("passage '%1' has no text").arg(passage.name));
        // The size before the append is the new passage's position, so the insert must come first.
        passageIndex.insert(passage.name, passages.size());
        passages << passage;
    }
}

void BankSource::readFigure(const SourceBlock& block, FileState& state) {
    Figure figure;
    figure.name = block.arg;
    figure.file = state.file;
    figure.line = block.line;
    // The folder is the set that defines the figure, not the one that shows it; resolveFigures
    // puts it in the picture's path.
    figure.folder = state.qFrom;
    // resolveFigures puts the name into an image path as it stands and finds it between braces, so
    // spaces, slashes, quotes and braces are kept out.
    static const QRegularExpression namePattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!namePattern.match(figure.name).hasMatch()) {
        error(state.file, block.line, QStringLiteral("a figure name uses letters, digits, '-' and '_'"));
        return;
    }
    if (figureIndex.contains(figure.name)) {
        const Figure& other = figures.at(figureIndex.value(figure.name));
        error(state.file, block.line,
              QStringLiteral("figure '%1' is already defined at %2:%3")
                  .arg(figure.name, other.file)
                  .arg(other.line));
        return;
    }
    QVector<BankFigure::Fault> faults;
    // A figure with faults is still stored below, so texts that refer to it are not also reported
    // for a missing figure.
    if (!figure.figure.read(block, &faults)) {
        for (const BankFigure::Fault& f : qAsConst(faults))
            error(state.file, f.line, QStringLiteral("figure %1: %2").arg(figure.name, f.reason));
    }
    figure.kind = fieldValue(block, QStringLiteral("kind")).trimmed();
    // "640x480" gives 640. A missing or unreadable size gives 0, and the figure then keeps its
    // default width.
    const int width = fieldValue(block, QStringLiteral("size")).section(QLatin1Char('x'), 0, 0).toInt();
    if (width > 0)
        figure.width = width;
    // The key may occur more than once, so this goes over all fields where fieldValue would stop
    // at the first. The values of every series end up in one list, in file order.
    for (const SourceField& field : block.fields) {
        if (field.key != QLatin1String("series"))
            continue;
        // Takes what follows the last '=': "Sales=3, 5" adds 3 and 5, and a field without '=' is
        // read whole. A part that is no number adds 0.
        for (const QString& v : field.value.section(QLatin1Char('='), -1).split(QLatin1Char(',')))
            figure.values << v.trimmed().toDouble();
    }
    figureIndex.insert(figure.name, figures.size());
    figures << figure;
}

void BankSource::readText(const SourceBlock& block) {
    const bool tip = block.kind == QLatin1String("tip");
    checkKeys(block, tip ? QStringList{QStringLiteral("text")} : QStringList{QStringLiteral("name")},
              QString());
    Text t;
    // An id that cannot be read becomes 0 and is caught by the range test below.
    t.id = intOf(block.arg).value_or(0);
    t.text = fieldValue(block, tip ? QStringLiteral("text") : QStringLiteral("name"));
    t.file = block.file;
    t.line = block.line;
    QMap<int, Text>& map = tip ? tipTexts : typeTexts;
    // Only the first failing test reports, and a text is stored only when all pass. tipTexts
    // therefore holds ids 1 to 5 with text in them, and a rejected tip is also reported as missing
    // by checkTips unless another one holds its id.
    if (t.id < 1 || (tip && t.id > 5))
        error(t.file, block.line,
              tip ? QStringLiteral("a tip has an id from 1 to 5")
                  : QStringLiteral("a type has an id from 1"));
    else if (map.contains(t.id))
        error(t.file, block.line,
              QStringLiteral("[%1 %2] is already defined at %3:%4")
                  .arg(block.kind)
                  .arg(t.id)
                  .arg(map.value(t.id).file)
                  .arg(map.value(t.id).line));
    else if (t.text.trimmed().isEmpty())
        error(t.file, block.line,
              QStringLiteral("[%1 %2] has no %3").arg(block.kind).arg(t.id).arg(tip ? "text" : "name"));
    else
        map.insert(t.id, t);
}

void BankSource::readQuestion(const SourceBlock& block, int qFrom, int qNo) {
    static const QStringList letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                     QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"),
                                     QStringLiteral("G"), QStringLiteral("H")};
    static const QStringList keys =
        QStringList{QStringLiteral("type"),        QStringLiteral("level"),   QStringLiteral("stem"),
                    QStringLiteral("tips"),        QStringLiteral("passage"), QStringLiteral("answer"),
                    QStringLiteral("explanation"), QStringLiteral("mark"),    QStringLiteral("id"),
                    QStringLiteral("check")} +
        letters;
    Entry e;
    e.file = block.file;
    e.line = block.line;
    Question& q = e.question;
    q.q_from = qFrom;
    q.q_no = qNo;
    // The default id: question 3 of set 1100 gets 1100003. readQuestionNumbers replaces it when a
    // valid 'id' is given.
    q.q_id = qFrom * 1000 + qNo;
    // Filled before the checks below, because questionError looks up a field's line here. For a
    // key given twice the later line is kept.
    for (const SourceField& field : block.fields)
        e.lines.insert(field.key, field.line);
    checkKeys(block, keys, QStringLiteral("question %1: ").arg(qNo));

    q.typeCode = fieldValue(block, QStringLiteral("type"));
    q.stem = fieldValue(block, QStringLiteral("stem"));
    q.tips = fieldValue(block, QStringLiteral("tips"));
    q.q_ans = fieldValue(block, QStringLiteral("answer"));
    q.explanation = fieldValue(block, QStringLiteral("explanation"));
    e.passage = fieldValue(block, QStringLiteral("passage"));
    e.check = fieldValue(block, QStringLiteral("check"));
    if (q.typeCode.isEmpty())
        questionError(e, QString(), QStringLiteral("'type' is missing"));
    readQuestionNumbers(block, e);

    // Counts the options stored so far, which are packed without gaps. With A, B and D given, D
    // arrives at i = 3 while count is 2: it is reported as following a missing C and stored in the
    // third place.
    int count = 0;
    for (int i = 0; i < letters.size(); ++i) {
        if (!hasField(block, letters.at(i)))
            continue;
        if (i != count)
            questionError(e, letters.at(i),
                          QStringLiteral("option %1 follows a missing option %2")
                              .arg(letters.at(i), letters.at(count)));
        // An option with an empty value still takes a place, and optionCount later stops there.
        q.options[count++] = fieldValue(block, letters.at(i));
    }
    // Added even when it has errors, so the set's count and the checks between questions still
    // include it.
    questionList << e;
}

// level, mark and id.
void BankSource::readQuestionNumbers(const SourceBlock& block, Entry& e) {
    Question& q = e.question;
    const std::optional<int> level = intOf(fieldValue(block, QStringLiteral("level")));
    // A missing level is reported at the block's line and a bad one at the line of its own field.
    if (!hasField(block, QStringLiteral("level")))
        questionError(e, QString(), QStringLiteral("'level' is missing"));
    else if (!level || *level < 0 || *level > 4)
        questionError(e, QStringLiteral("level"), QStringLiteral("'level' is 0 to 4"));
    // A number outside 0 to 4 is kept as given, so code that uses the level as an index has to
    // bound it, as report() does.
    q.q_level = level.value_or(0);
    if (hasField(block, QStringLiteral("mark"))) {
        const std::optional<int> mark = intOf(fieldValue(block, QStringLiteral("mark")));
        // An empty optional differs from both 0 and 1, so text that is no number is reported here
        // too.
        if (mark != 0 && mark != 1)
            questionError(e, QStringLiteral("mark"), QStringLiteral("'mark' is 0 or 1"));
        q.marked = mark.value_or(0);
    }
    if (hasField(block, QStringLiteral("id"))) {
        const std::optional<int> id = intOf(fieldValue(block, QStringLiteral("id")));
        // After a bad id the default one stays, so the question still has an id for the later
        // checks.
        if (!id || *id < 1)
            questionError(e, QStringLiteral("id"), QStringLiteral("'id' is a positive whole number"));
        else
            q.q_id = *id;
    }
}

// Replaces the figure references of the passages' texts.
void BankSource::resolvePassages() {
    for (Passage& passage : passages) {
        QStringList missing;
        passage.text = resolveFigures(passage.text, &missing);
        passage.heading = resolveFigures(passage.heading, &missing);
        for (const QString& name : qAsConst(missing))
            error(passage.file, passage.line,
                  QStringLiteral("passage %1: figure '%2' is missing").arg(passage.name, name));
    }
}

// Replaces the figure references of a question's texts and ties it to its passage.
void BankSource::resolveQuestion(Entry& e) {
    Question& q = e.question;
    // One list gathers the missing names of all the texts. It is not cleared of repeats, so a
    // figure missing from both stem and explanation is reported twice.
    QStringList missing;
    q.stem = resolveFigures(q.stem, &missing);
    q.tips = resolveFigures(q.tips, &missing);
    q.explanation = resolveFigures(q.explanation, &missing);
    for (QString& option : q.options)
        option = resolveFigures(option, &missing);
    for (const QString& name : qAsConst(missing))
        questionError(e, QString(), QStringLiteral("figure '%1' is missing").arg(name));
    if (e.passage.isEmpty())
        return;
    if (!passageIndex.contains(e.passage)) {
        questionError(e, QStringLiteral("passage"), QStringLiteral("passage '%1' is missing").arg(e.passage));
    } else {
        Passage& passage = passages[passageIndex.value(e.passage)];
        // checkUse reads this flag later, so each question must be resolved before it runs.
        passage.used = true;
        q.passageId = passage.id;
    }
}

// Copies the text piece by piece into a new string and puts a picture or table in place of each
// reference. The search runs over the original text only, so braces inside inserted table HTML are
// not taken for references.
QString BankSource::resolveFigures(const QString& text, QStringList* missing) {
    // "{figure name}" or "{name}"; other braces (set notation) are written as "&#123;".
    static const QRegularExpression reference(QStringLiteral("\\{(?:figure\\s+)?([^{}]*)\\}"));
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = reference.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).trimmed();
        result += text.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        // A reference to an unknown figure disappears from the text, and the caller reports its
        // name. "{}" ends up here as well, since no figure has an empty name.
        if (!figureIndex.contains(name)) {
            *missing << name;
            continue;
        }
        Figure& figure = figures[figureIndex.value(name)];
        figure.used = true;
        if (figure.figure.isTable()) {
            result += figure.figure.html();
            continue;
        }
        // A figure "bars" of set 1450 becomes ":/t/1450/bars.jpg".
        const QString image = QStringLiteral("<img src=\":/t/%1/%2.jpg\"/>").arg(figure.folder).arg(name);
        // A picture between paragraphs gets a paragraph of its own: left in the paragraph's block, it
        // would give the text line before it the picture's height under a proportional line height.
        const QString lineBefore = text.left(m.capturedStart()).section(QLatin1Char('\n'), -1).trimmed();
        // Both neighbours come from the original text. In "{a}{b}" on one line each picture sees
        // the other's reference beside it, so neither gets a paragraph of its own.
        const QString lineAfter = text.mid(last).section(QLatin1Char('\n'), 0, 0).trimmed();
        const bool betweenBlocks = (lineBefore.isEmpty() || lineBefore.endsWith(QLatin1String("</p>"))) &&
                                   (lineAfter.isEmpty() || lineAfter.startsWith(QLatin1String("<p")));
        result += betweenBlocks ? QStringLiteral("<p>") + image + QStringLiteral("</p>") : image;
    }
    // Adds what follows the last reference; a text without any comes back unchanged.
    return result + text.mid(last);
}
