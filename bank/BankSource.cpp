#include "BankSource.h"

#include "BankSchema.h"
#include "CipherFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const int kMockQuestions = 55;

// How a type code is answered and shown.
enum class Kind { Essay, Several, One, Completion, Select, Typed, Numeric };

struct TypeRule {
    Kind kind = Kind::Essay;
    bool passage = false;
    int minOptions = 0;
    int maxOptions = 0;
    bool valid = true;
};

bool isComparison(const QString& code) {
    return code.size() == 3 && code.startsWith(QLatin1String("M1")) && code.at(2).isLetter();
}

TypeRule ruleOf(const QString& code) {
    if (isComparison(code))
        return {Kind::One, false, 4, 4};
    static const QHash<QString, TypeRule> rules{
        {QStringLiteral("V1"), {Kind::Several, true, 3, 8}},
        {QStringLiteral("V2"), {Kind::One, true, 2, 8}},
        {QStringLiteral("V3"), {Kind::Completion, false, 1, 3}},
        {QStringLiteral("V4"), {Kind::Several, false, 6, 6}},
        {QStringLiteral("V5"), {Kind::One, false, 2, 8}},
        {QStringLiteral("V6"), {Kind::Select, true, 0, 0}},
        {QStringLiteral("V7"), {Kind::Typed, true, 0, 0}},
        {QStringLiteral("M1"), {Kind::One, false, 2, 8}},
        {QStringLiteral("M2"), {Kind::Numeric, false, 0, 0}},
        {QStringLiteral("M3"), {Kind::Several, false, 3, 8}},
        {QStringLiteral("M4"), {Kind::One, true, 2, 8}},
    };
    if (rules.contains(code))
        return rules.value(code);
    TypeRule rule;
    // Codes starting with V or M that name no view would show nothing in the program.
    rule.valid = !code.startsWith(QLatin1Char('V')) && !code.startsWith(QLatin1Char('M'));
    return rule;
}

const QStringList& comparisonOptions() {
    static const QStringList options{
        QStringLiteral("Quantity A is greater."), QStringLiteral("Quantity B is greater."),
        QStringLiteral("The two quantities are equal."),
        QStringLiteral("The relationship cannot be determined from the information given.")};
    return options;
}

struct PoolType {
    const char* name;
    int offset;
    QStringList codes;
};

const QVector<PoolType>& poolTypes() {
    static const QVector<PoolType> types{
        {"MA", 100, {QStringLiteral("M3")}},
        {"MC", 200, {QStringLiteral("M1")}},
        {"NE", 300, {QStringLiteral("M2")}},
        {"QC", 400, {QStringLiteral("M1C")}},
        {"DI", 450, {QStringLiteral("V1"), QStringLiteral("V2"), QStringLiteral("V7")}},
        {"RC", 500, {QStringLiteral("V1"), QStringLiteral("V2"), QStringLiteral("V6")}},
        {"TC", 600, {QStringLiteral("V3")}},
        {"SE", 700, {QStringLiteral("V4")}},
    };
    return types;
}

// Section of a mock-test question: 0 the essay, 1 and 3 verbal, 2 and 4 quantitative.
int sectionOf(int qNo) {
    if (qNo == 1)
        return 0;
    if (qNo <= 13)
        return 1;
    if (qNo <= 25)
        return 2;
    if (qNo <= 40)
        return 3;
    return 4;
}

QString plainText(QString text) {
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    return text.remove(markup);
}

QString shortened(const QString& text) {
    const QString simple = text.simplified();
    return simple.size() > 40 ? simple.left(37) + QStringLiteral("...") : simple;
}

// A number as a student would type it or an option would show it: 12, -3.5, 3/4, 1,200, $5, 40%.
std::optional<double> numberOf(QString text) {
    text = plainText(text).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).replace(QChar(0x2212), '-');
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('$')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    text = text.trimmed();
    static const QRegularExpression thousands(QStringLiteral("^-?\\d{1,3}(,\\d{3})+(\\.\\d+)?$"));
    if (thousands.match(text).hasMatch())
        text.remove(QLatin1Char(','));
    static const QRegularExpression decimal(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    static const QRegularExpression fraction(QStringLiteral("^(-?\\d+)/(\\d+)$"));
    if (decimal.match(text).hasMatch())
        return text.toDouble();
    const QRegularExpressionMatch m = fraction.match(text);
    if (m.hasMatch() && m.captured(2).toDouble() != 0)
        return m.captured(1).toDouble() / m.captured(2).toDouble();
    return std::nullopt;
}

bool sameNumber(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

// The arithmetic of a `check` value: + - * / ^ ( ), decimals, sqrt(x), round(x[, digits]), pi.
class Expression {
public:
    explicit Expression(const QString& text) : m_text(text) {}

    std::optional<double> value(QString* fault) {
        const double v = sum();
        skipSpace();
        if (m_fault.isEmpty() && m_pos < m_text.size())
            m_fault = QStringLiteral("unexpected '%1'").arg(m_text.mid(m_pos, 1));
        if (m_fault.isEmpty() && !std::isfinite(v))
            m_fault = QStringLiteral("the value is not finite");
        *fault = m_fault;
        return m_fault.isEmpty() ? std::optional<double>(v) : std::nullopt;
    }

private:
    void skipSpace() {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }
    bool take(QChar c) {
        skipSpace();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    double fail(const QString& fault) {
        if (m_fault.isEmpty())
            m_fault = fault;
        m_pos = m_text.size();
        return 0;
    }
    double sum() {
        double v = product();
        for (;;) {
            if (take('+'))
                v += product();
            else if (take('-'))
                v -= product();
            else
                return v;
        }
    }
    double product() {
        double v = unary();
        for (;;) {
            if (take('*')) {
                v *= unary();
            } else if (take('/')) {
                const double d = unary();
                if (d == 0)
                    return fail(QStringLiteral("division by zero"));
                v /= d;
            } else {
                return v;
            }
        }
    }
    double unary() {
        if (take('-'))
            return -unary();
        if (take('+'))
            return unary();
        const double base = primary();
        return take('^') ? std::pow(base, unary()) : base;
    }
    double primary() {
        skipSpace();
        if (take('(')) {
            const double v = sum();
            return take(')') ? v : fail(QStringLiteral("missing ')'"));
        }
        const int start = m_pos;
        while (m_pos < m_text.size() && (m_text.at(m_pos).isDigit() || m_text.at(m_pos) == QLatin1Char('.')))
            ++m_pos;
        if (m_pos > start) {
            bool ok = false;
            const double v = m_text.mid(start, m_pos - start).toDouble(&ok);
            return ok ? v : fail(QStringLiteral("bad number '%1'").arg(m_text.mid(start, m_pos - start)));
        }
        while (m_pos < m_text.size() && m_text.at(m_pos).isLetter())
            ++m_pos;
        const QString name = m_text.mid(start, m_pos - start);
        if (name == QLatin1String("pi"))
            return M_PI;
        if (name != QLatin1String("sqrt") && name != QLatin1String("round"))
            return fail(name.isEmpty() ? QStringLiteral("a number is missing")
                                       : QStringLiteral("unknown name '%1'").arg(name));
        if (!take('('))
            return fail(QStringLiteral("'%1' needs '('").arg(name));
        const double x = sum();
        double digits = 0;
        if (name == QLatin1String("round") && take(','))
            digits = sum();
        if (!take(')'))
            return fail(QStringLiteral("missing ')'"));
        if (name == QLatin1String("sqrt"))
            return x < 0 ? fail(QStringLiteral("square root of a negative number")) : std::sqrt(x);
        const double scale = std::pow(10.0, std::round(digits));
        return std::round(x * scale) / scale;
    }

    QString m_text;
    int m_pos = 0;
    QString m_fault;
};

QString numberText(double v) {
    return QString::number(v, 'g', 12);
}

} // namespace

bool BankSource::addFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error(path, 0, QStringLiteral("cannot read: %1").arg(file.errorString()));
        return false;
    }
    addText(path, QString::fromUtf8(file.readAll()));
    return true;
}

void BankSource::addText(const QString& file, const QString& text) {
    parse(file, text);
}

void BankSource::error(const QString& file, int line, const QString& reason) {
    m_errors << (line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason)
                          : QStringLiteral("%1: %2").arg(file, reason));
}

void BankSource::questionError(const Entry& e, const QString& key, const QString& reason) {
    const int line = e.lines.value(key, e.line);
    error(e.file, line, QStringLiteral("question %1: %2").arg(e.question.q_no).arg(reason));
}

void BankSource::parse(const QString& file, const QString& text) {
    static const QRegularExpression keyPattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*$"));
    static const QStringList kinds{QStringLiteral("mock-test"), QStringLiteral("pool"),
                                   QStringLiteral("passage"),   QStringLiteral("question"),
                                   QStringLiteral("figure"),    QStringLiteral("tip"),
                                   QStringLiteral("type")};
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    auto rightTrimmed = [](QString s) {
        while (!s.isEmpty() && s.back().isSpace())
            s.chop(1);
        return s;
    };

    QVector<SourceBlock> blocks;
    for (int i = 0; i < lines.size();) {
        const QString& line = lines.at(i);
        const int lineNo = i + 1;
        ++i;
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        if (line.at(0).isSpace()) {
            error(file, lineNo,
                  QStringLiteral("indented line outside a value (a value of several lines starts with "
                                 "'key:' alone, and its lines are indented by four spaces)"));
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            const QString header = rightTrimmed(line);
            if (!header.endsWith(QLatin1Char(']'))) {
                error(file, lineNo, QStringLiteral("a block header ends with ']'"));
                continue;
            }
            const QString inner = header.mid(1, header.size() - 2).simplified();
            SourceBlock block;
            block.file = file;
            block.line = lineNo;
            block.kind = inner.section(QLatin1Char(' '), 0, 0);
            block.arg = inner.section(QLatin1Char(' '), 1);
            if (!kinds.contains(block.kind)) {
                error(file, lineNo, QStringLiteral("unknown block [%1]").arg(inner));
                block.kind.clear();
            }
            blocks << block;
            continue;
        }
        const int colon = line.indexOf(QLatin1Char(':'));
        const QString key = colon > 0 ? line.left(colon).trimmed() : QString();
        if (!keyPattern.match(key).hasMatch()) {
            error(file, lineNo, QStringLiteral("expected 'key: value'"));
            continue;
        }
        SourceField field;
        field.key = key;
        field.line = lineNo;
        const QString rest = line.mid(colon + 1);
        if (!rest.trimmed().isEmpty()) {
            field.value = rest.trimmed();
        } else {
            // A value of several lines: indented lines, with empty lines and comments between them kept
            // (empty) or skipped.
            QStringList value;
            int pendingEmpty = 0;
            while (i < lines.size()) {
                const QString& next = lines.at(i);
                if (next.startsWith(QLatin1String("    ")) && !next.trimmed().isEmpty()) {
                    for (; pendingEmpty > 0; --pendingEmpty)
                        value << QString();
                    value << rightTrimmed(next.mid(4));
                } else if (next.trimmed().isEmpty()) {
                    ++pendingEmpty;
                } else if (!next.startsWith(QLatin1Char('#'))) {
                    break;
                }
                ++i;
            }
            field.value = value.join(QLatin1Char('\n'));
        }
        if (blocks.isEmpty()) {
            error(file, lineNo, QStringLiteral("'%1' comes before any block header").arg(key));
            continue;
        }
        blocks.last().fields << field;
    }
    m_files.append({file, blocks});
}

bool BankSource::checkKeys(const SourceBlock& block, const QStringList& allowed, const QString& subject) {
    bool ok = true;
    QSet<QString> seen;
    for (const SourceField& field : block.fields) {
        if (!allowed.contains(field.key)) {
            error(block.file, field.line, subject + QStringLiteral("unknown key '%1'").arg(field.key));
            ok = false;
        } else if (seen.contains(field.key)) {
            error(block.file, field.line, subject + QStringLiteral("key '%1' given twice").arg(field.key));
            ok = false;
        }
        seen.insert(field.key);
    }
    return ok;
}

namespace {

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

std::optional<int> intOf(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

void BankSource::readFile(const QString& file, const QVector<SourceBlock>& blocks) {
    int qFrom = 0;
    int qNo = 0;
    int passages = 0;
    auto needSet = [&](const SourceBlock& block) {
        if (qFrom == 0)
            error(
                file, block.line,
                QStringLiteral("[%1] comes before the file's [mock-test] or [pool] header").arg(block.kind));
        return qFrom != 0;
    };
    auto addSet = [&](const SourceBlock& block, const Set& set) {
        if (qFrom != 0) {
            error(file, block.line, QStringLiteral("a file holds one [mock-test] or [pool] header"));
        } else if (m_sets.contains(set.qFrom)) {
            const Set& other = m_sets.value(set.qFrom);
            error(
                file, block.line,
                QStringLiteral("%1 is already defined at %2:%3").arg(set.title, other.file).arg(other.line));
        } else {
            m_sets.insert(set.qFrom, set);
            qFrom = set.qFrom;
        }
    };

    for (const SourceBlock& block : blocks) {
        Set set;
        set.file = file;
        set.line = block.line;
        if (block.kind == QLatin1String("mock-test")) {
            checkKeys(block, {QStringLiteral("name"), QStringLiteral("order")}, QString());
            const std::optional<int> id = intOf(block.arg);
            if (!id || *id < 1 || *id > 99) {
                error(file, block.line, QStringLiteral("a mock test has an id from 1 to 99: [mock-test 1]"));
                continue;
            }
            set.qFrom = *id;
            set.mock = true;
            set.title = fieldValue(block, QStringLiteral("name"));
            if (set.title.isEmpty())
                error(file, block.line, QStringLiteral("mock test %1 needs a 'name'").arg(*id));
            set.order = *id;
            if (hasField(block, QStringLiteral("order"))) {
                const std::optional<int> order = intOf(fieldValue(block, QStringLiteral("order")));
                if (!order)
                    error(file, block.line, QStringLiteral("'order' is a whole number"));
                set.order = order.value_or(*id);
            }
            addSet(block, set);
        } else if (block.kind == QLatin1String("pool")) {
            checkKeys(block, {}, QString());
            const QStringList words = block.arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const auto type = std::find_if(poolTypes().cbegin(), poolTypes().cend(), [&](const PoolType& t) {
                return words.size() == 2 && words.at(1) == QLatin1String(t.name);
            });
            if (words.size() != 2 ||
                (words.at(0) != QLatin1String("0") && words.at(0) != QLatin1String("1")) ||
                type == poolTypes().cend()) {
                error(file, block.line,
                      QStringLiteral(
                          "a pool header is [pool 0 MA]: pool 0 or 1, type MA, MC, NE, QC, DI, RC, TC "
                          "or SE"));
                continue;
            }
            set.qFrom = words.at(0).toInt() * 1000 + type->offset;
            set.title = QStringLiteral("pool %1 %2").arg(words.at(0), words.at(1));
            addSet(block, set);
        } else if (block.kind == QLatin1String("question")) {
            if (!needSet(block))
                continue;
            ++qNo;
            if (!block.arg.isEmpty() && intOf(block.arg) != qNo) {
                error(file, block.line,
                      QStringLiteral("question %1: the header says [question %2]; numbers follow "
                                     "the file order")
                          .arg(qNo)
                          .arg(block.arg));
            }
            readQuestion(block, qFrom, qNo);
        } else if (block.kind == QLatin1String("passage")) {
            if (!needSet(block))
                continue;
            checkKeys(block, {QStringLiteral("text"), QStringLiteral("heading")}, QString());
            Passage passage;
            passage.name = block.arg;
            passage.id = qFrom * 1000 + ++passages;
            passage.text = fieldValue(block, QStringLiteral("text"));
            passage.heading = fieldValue(block, QStringLiteral("heading"));
            passage.file = file;
            passage.line = block.line;
            if (passage.name.isEmpty() || passage.name.contains(QLatin1Char(' '))) {
                error(file, block.line,
                      QStringLiteral("a passage has a name without spaces: [passage name]"));
            } else if (m_passageIndex.contains(passage.name)) {
                const Passage& other = m_passages.at(m_passageIndex.value(passage.name));
                error(file, block.line,
                      QStringLiteral("passage '%1' is already defined at %2:%3")
                          .arg(passage.name, other.file)
                          .arg(other.line));
            } else {
                if (passage.text.trimmed().isEmpty())
                    error(file, block.line, QStringLiteral("passage '%1' has no text").arg(passage.name));
                m_passageIndex.insert(passage.name, m_passages.size());
                m_passages << passage;
            }
        } else if (block.kind == QLatin1String("figure")) {
            if (!needSet(block))
                continue;
            Figure figure;
            figure.name = block.arg;
            figure.file = file;
            figure.line = block.line;
            figure.folder = qFrom;
            static const QRegularExpression namePattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
            if (!namePattern.match(figure.name).hasMatch()) {
                error(file, block.line, QStringLiteral("a figure name uses letters, digits, '-' and '_'"));
                continue;
            }
            if (m_figureIndex.contains(figure.name)) {
                const Figure& other = m_figures.at(m_figureIndex.value(figure.name));
                error(file, block.line,
                      QStringLiteral("figure '%1' is already defined at %2:%3")
                          .arg(figure.name, other.file)
                          .arg(other.line));
                continue;
            }
            QVector<BankFigure::Fault> faults;
            if (!figure.figure.read(block, &faults)) {
                for (const BankFigure::Fault& f : qAsConst(faults))
                    error(file, f.line, QStringLiteral("figure %1: %2").arg(figure.name, f.reason));
            }
            m_figureIndex.insert(figure.name, m_figures.size());
            m_figures << figure;
        } else if (block.kind == QLatin1String("tip") || block.kind == QLatin1String("type")) {
            const bool tip = block.kind == QLatin1String("tip");
            checkKeys(block, tip ? QStringList{QStringLiteral("text")} : QStringList{QStringLiteral("name")},
                      QString());
            Text t;
            t.id = intOf(block.arg).value_or(0);
            t.text = fieldValue(block, tip ? QStringLiteral("text") : QStringLiteral("name"));
            t.file = file;
            t.line = block.line;
            QMap<int, Text>& map = tip ? m_tips : m_types;
            if (t.id < 1 || (tip && t.id > 5))
                error(file, block.line,
                      tip ? QStringLiteral("a tip has an id from 1 to 5")
                          : QStringLiteral("a type has an id from 1"));
            else if (map.contains(t.id))
                error(file, block.line,
                      QStringLiteral("[%1 %2] is already defined at %3:%4")
                          .arg(block.kind)
                          .arg(t.id)
                          .arg(map.value(t.id).file)
                          .arg(map.value(t.id).line));
            else if (t.text.trimmed().isEmpty())
                error(
                    file, block.line,
                    QStringLiteral("[%1 %2] has no %3").arg(block.kind).arg(t.id).arg(tip ? "text" : "name"));
            else
                map.insert(t.id, t);
        }
    }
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
    q.q_id = qFrom * 1000 + qNo;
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
    const std::optional<int> level = intOf(fieldValue(block, QStringLiteral("level")));
    if (!hasField(block, QStringLiteral("level")))
        questionError(e, QString(), QStringLiteral("'level' is missing"));
    else if (!level || *level < 0 || *level > 4)
        questionError(e, QStringLiteral("level"), QStringLiteral("'level' is 0 to 4"));
    q.q_level = level.value_or(0);
    if (hasField(block, QStringLiteral("mark"))) {
        const std::optional<int> mark = intOf(fieldValue(block, QStringLiteral("mark")));
        if (mark != 0 && mark != 1)
            questionError(e, QStringLiteral("mark"), QStringLiteral("'mark' is 0 or 1"));
        q.marked = mark.value_or(0);
    }
    if (hasField(block, QStringLiteral("id"))) {
        const std::optional<int> id = intOf(fieldValue(block, QStringLiteral("id")));
        if (!id || *id < 1)
            questionError(e, QStringLiteral("id"), QStringLiteral("'id' is a positive whole number"));
        else
            q.q_id = *id;
    }
    int count = 0;
    for (int i = 0; i < letters.size(); ++i) {
        if (!hasField(block, letters.at(i)))
            continue;
        if (i != count)
            questionError(e, letters.at(i),
                          QStringLiteral("option %1 follows a missing option %2")
                              .arg(letters.at(i), letters.at(count)));
        q.options[count++] = fieldValue(block, letters.at(i));
    }
    m_questions << e;
}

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
        if (!m_figureIndex.contains(name)) {
            *missing << name;
            continue;
        }
        Figure& figure = m_figures[m_figureIndex.value(name)];
        figure.used = true;
        const QString image = QStringLiteral("<img src=\":/t/%1/%2.jpg\"/>").arg(figure.folder).arg(name);
        // A picture between paragraphs gets a paragraph of its own: left in the paragraph's block, it
        // would give the text line before it the picture's height under a proportional line height.
        const QString lineBefore = text.left(m.capturedStart()).section(QLatin1Char('\n'), -1).trimmed();
        const QString lineAfter = text.mid(last).section(QLatin1Char('\n'), 0, 0).trimmed();
        const bool betweenBlocks = (lineBefore.isEmpty() || lineBefore.endsWith(QLatin1String("</p>"))) &&
                                   (lineAfter.isEmpty() || lineAfter.startsWith(QLatin1String("<p")));
        result += betweenBlocks ? QStringLiteral("<p>") + image + QStringLiteral("</p>") : image;
    }
    return result + text.mid(last);
}

bool BankSource::check() {
    for (const auto& file : qAsConst(m_files))
        readFile(file.first, file.second);

    for (Passage& passage : m_passages) {
        QStringList missing;
        passage.text = resolveFigures(passage.text, &missing);
        passage.heading = resolveFigures(passage.heading, &missing);
        for (const QString& name : qAsConst(missing))
            error(passage.file, passage.line,
                  QStringLiteral("passage %1: figure '%2' is missing").arg(passage.name, name));
    }
    for (Entry& e : m_questions) {
        Question& q = e.question;
        QStringList missing;
        q.stem = resolveFigures(q.stem, &missing);
        q.tips = resolveFigures(q.tips, &missing);
        q.explanation = resolveFigures(q.explanation, &missing);
        for (QString& option : q.options)
            option = resolveFigures(option, &missing);
        for (const QString& name : qAsConst(missing))
            questionError(e, QString(), QStringLiteral("figure '%1' is missing").arg(name));
        if (!e.passage.isEmpty()) {
            if (!m_passageIndex.contains(e.passage)) {
                questionError(e, QStringLiteral("passage"),
                              QStringLiteral("passage '%1' is missing").arg(e.passage));
            } else {
                Passage& passage = m_passages[m_passageIndex.value(e.passage)];
                passage.used = true;
                q.passageId = passage.id;
            }
        }
        checkAnswer(e);
    }
    for (const Figure& figure : qAsConst(m_figures)) {
        if (!figure.used)
            error(figure.file, figure.line,
                  QStringLiteral("figure %1 is not used by any text").arg(figure.name));
    }
    for (const Passage& passage : qAsConst(m_passages)) {
        if (!passage.used)
            error(passage.file, passage.line,
                  QStringLiteral("passage %1 has no questions").arg(passage.name));
    }
    checkSets();
    checkSharedTexts();

    for (int id = 1; id <= 5; ++id) {
        if (!m_tips.contains(id)) {
            error(QStringLiteral("tips"), 0, QStringLiteral("[tip %1] is missing").arg(id));
            continue;
        }
        const Text& tip = m_tips.value(id);
        const bool counted = id >= 4;
        const bool hasPlaces =
            tip.text.contains(QLatin1String("$1")) && tip.text.contains(QLatin1String("$2"));
        const bool anyPlace =
            tip.text.contains(QLatin1String("$1")) || tip.text.contains(QLatin1String("$2"));
        if (counted && !hasPlaces)
            error(tip.file, tip.line,
                  QStringLiteral("tip %1 comes before a section and names its count \"$1\" and "
                                 "minutes \"$2\"")
                      .arg(id));
        if (!counted && anyPlace)
            error(tip.file, tip.line,
                  QStringLiteral("tip %1 is shown as written: \"$1\" and \"$2\" are not replaced "
                                 "there")
                      .arg(id));
    }
    return m_errors.isEmpty();
}

void BankSource::checkAnswer(Entry& e) {
    Question& q = e.question;
    if (q.typeCode.isEmpty())
        return;
    const TypeRule rule = ruleOf(q.typeCode);
    if (!rule.valid) {
        questionError(e, QStringLiteral("type"), QStringLiteral("unknown type code %1").arg(q.typeCode));
        return;
    }
    const QString answerKey = QStringLiteral("answer");
    int options = 0;
    while (options < 8 && !q.options[options].isEmpty())
        ++options;
    if (isComparison(q.typeCode) && options == 0) {
        for (const QString& option : comparisonOptions())
            q.options[options++] = option;
    }

    if (rule.kind == Kind::Select) {
        if (q.tips.trimmed().isEmpty())
            questionError(e, QString(),
                          QStringLiteral("a select-in-passage question has its prompt in 'tips'"));
    } else if (q.stem.trimmed().isEmpty()) {
        questionError(e, QString(), QStringLiteral("'stem' is missing"));
    }
    if (q.q_ans.trimmed().isEmpty()) {
        questionError(e, QString(), QStringLiteral("'answer' is missing"));
        return;
    }
    if (rule.passage && e.passage.isEmpty())
        questionError(e, QString(), QStringLiteral("type %1 needs a 'passage'").arg(q.typeCode));
    // M2 and M3 may show a data passage above the stem.
    if (!rule.passage && !e.passage.isEmpty() && !QStringList{"M2", "M3"}.contains(q.typeCode))
        questionError(e, QStringLiteral("passage"),
                      QStringLiteral("type %1 shows no passage").arg(q.typeCode));
    if (options < rule.minOptions || options > rule.maxOptions) {
        const QString wanted =
            rule.maxOptions == 0 ? QStringLiteral("no options")
            : rule.minOptions == rule.maxOptions
                ? QStringLiteral("%1 options").arg(rule.minOptions)
                : QStringLiteral("%1 to %2 options").arg(rule.minOptions).arg(rule.maxOptions);
        questionError(e, QString(),
                      QStringLiteral("type %1 takes %2, not %3").arg(q.typeCode, wanted).arg(options));
        return;
    }

    const int errorsBefore = m_errors.size();
    const QString answer = q.q_ans.trimmed();
    switch (rule.kind) {
    case Kind::Essay:
        break;
    case Kind::Several:
    case Kind::One: {
        const QStringList parts = answer.split(QLatin1Char(';'));
        int previous = -1;
        for (const QString& part : parts) {
            const int index = part.size() == 1 ? part.at(0).unicode() - 'A' : -1;
            if (index < 0 || index >= 8) {
                questionError(e, answerKey, QStringLiteral("'%1' is not an option letter").arg(part));
                return;
            }
            if (index >= options) {
                questionError(
                    e, answerKey,
                    QStringLiteral("answer letter %1 is beyond the %2 options").arg(part).arg(options));
                return;
            }
            if (index <= previous) {
                questionError(e, answerKey,
                              QStringLiteral("answer letters are written once each, in option order"));
                return;
            }
            previous = index;
        }
        if (rule.kind == Kind::One && parts.size() != 1)
            questionError(e, answerKey, QStringLiteral("type %1 has one answer letter").arg(q.typeCode));
        else if (q.typeCode == QLatin1String("V4") && parts.size() != 2)
            questionError(e, answerKey,
                          QStringLiteral("a sentence equivalence answer is exactly two letters"));
        else if (rule.kind == Kind::Several && parts.size() < 2)
            questionError(e, answerKey,
                          QStringLiteral("a several-answer question has at least two correct choices"));
        q.q_ans = answer;
        break;
    }
    case Kind::Completion: {
        static const QRegularExpression blank(QStringLiteral("_{3,}"));
        int stemBlanks = 0;
        QRegularExpressionMatchIterator it = blank.globalMatch(plainText(q.stem));
        while (it.hasNext()) {
            it.next();
            ++stemBlanks;
        }
        if (stemBlanks != options)
            questionError(e, QStringLiteral("stem"),
                          QStringLiteral("the stem has %1 blanks (_____) for %2 blank options")
                              .arg(stemBlanks)
                              .arg(options));
        const QStringList parts = answer.split(QLatin1Char(';'));
        if (parts.size() != options) {
            questionError(
                e, answerKey,
                QStringLiteral("the answer has %1 parts for %2 blanks").arg(parts.size()).arg(options));
            return;
        }
        QStringList normalised;
        for (int j = 0; j < options; ++j) {
            QStringList choices = q.options[j].split(QLatin1Char(';'));
            for (QString& c : choices)
                c = c.trimmed();
            if (choices.size() < 2 || choices.contains(QString()) ||
                QSet<QString>(choices.begin(), choices.end()).size() != choices.size())
                questionError(
                    e, QString(QChar('A' + j)),
                    QStringLiteral("blank %1 needs two or more different, non-empty choices").arg(j + 1));
            q.options[j] = choices.join(QLatin1Char(';'));
            const QString part = parts.at(j).trimmed();
            if (!choices.contains(part))
                questionError(
                    e, answerKey,
                    QStringLiteral("'%1' is not among the choices of blank %2").arg(part).arg(j + 1));
            normalised << part;
        }
        q.q_ans = normalised.join(QLatin1Char(';'));
        break;
    }
    case Kind::Select:
        if (m_passageIndex.contains(e.passage))
            checkSelectInPassage(e, m_passages.at(m_passageIndex.value(e.passage)));
        q.q_ans = answer;
        break;
    case Kind::Typed:
    case Kind::Numeric: {
        QStringList accepted = answer.split(QLatin1Char('|'));
        for (QString& a : accepted)
            a = a.trimmed();
        if (accepted.contains(QString())) {
            questionError(e, answerKey, QStringLiteral("an accepted answer between '|' is empty"));
            return;
        }
        q.q_ans = accepted.join(QLatin1Char('|'));
        if (rule.kind == Kind::Numeric) {
            for (const QString& a : qAsConst(accepted)) {
                if (!numberOf(a)) {
                    questionError(e, answerKey, QStringLiteral("'%1' is not a number or fraction").arg(a));
                    return;
                }
            }
        }
        break;
    }
    }
    if (rule.kind == Kind::Numeric && e.check.trimmed().isEmpty()) {
        // A typed number cannot be seen to be right from its options, so it is always worked out.
        questionError(e, QString(), QStringLiteral("a numeric-entry question needs a 'check' expression"));
        return;
    }
    if (!e.check.isEmpty() && m_errors.size() == errorsBefore)
        checkNumbers(e, rule.kind == Kind::One ? QStringList{q.options[q.q_ans.at(0).unicode() - 'A']}
                                               : q.q_ans.split(QLatin1Char('|')));
}

void BankSource::checkNumbers(const Entry& e, const QStringList& answers) {
    const TypeRule rule = ruleOf(e.question.typeCode);
    const QString key = QStringLiteral("check");
    if (rule.kind != Kind::Numeric && rule.kind != Kind::Typed && rule.kind != Kind::One) {
        questionError(e, key, QStringLiteral("'check' needs a numeric answer"));
        return;
    }
    QString fault;
    const std::optional<double> expected = Expression(e.check).value(&fault);
    if (!expected) {
        questionError(e, key, QStringLiteral("check: %1").arg(fault));
        return;
    }
    for (const QString& a : answers) {
        const std::optional<double> given = numberOf(a);
        if (!given)
            questionError(e, key, QStringLiteral("check: the answer '%1' is not a number").arg(plainText(a)));
        else if (!sameNumber(*given, *expected))
            questionError(e, key,
                          QStringLiteral("check gives %1 but the answer '%2' is %3")
                              .arg(numberText(*expected), plainText(a), numberText(*given)));
    }
}

void BankSource::checkSelectInPassage(const Entry& e, const Passage& passage) {
    const QString text = passage.text;
    const QString where = QStringLiteral("passage %1 ").arg(passage.name);
    static const QRegularExpression dotInMarkup(QStringLiteral("<[^>]*\\.[^>]*>"));
    if (text.contains(dotInMarkup)) {
        questionError(e, QStringLiteral("passage"),
                      where + QStringLiteral("holds markup with a '.' (such as a figure), "
                                             "which breaks its sentences"));
        return;
    }
    if (text.contains(QLatin1String("  ")) || text.contains(QLatin1Char('\t')) ||
        text.contains(QLatin1Char('&'))) {
        questionError(e, QStringLiteral("passage"),
                      where +
                          QStringLiteral("has double spaces, tabs or '&' entities, which shift the sentence "
                                         "ranges of the select-in-passage view"));
        return;
    }
    QStringList sentences;
    const QStringList paragraphs =
        QString(text).replace(QLatin1Char('?'), QLatin1Char('.')).split(QLatin1Char('\n'));
    for (int i = 0; i < paragraphs.size(); ++i) {
        const QStringList parts = paragraphs.at(i).split(QLatin1Char('.'));
        const QString rest = plainText(parts.last()).trimmed();
        if (!rest.isEmpty()) {
            questionError(e, QStringLiteral("passage"),
                          where + QStringLiteral("paragraph %1 ends in '%2' after its last full stop; the "
                                                 "select-in-passage view would not show it")
                                      .arg(i + 1)
                                      .arg(shortened(rest)));
            return;
        }
        for (int j = 0; j + 1 < parts.size(); ++j)
            sentences << plainText(parts.at(j) + QLatin1Char('.')).trimmed();
    }
    if (!sentences.contains(e.question.q_ans.trimmed()))
        questionError(
            e, QStringLiteral("answer"),
            QStringLiteral("the answer is not a sentence of passage %1 as the view shows it (every '.' "
                           "ends a sentence; '?' is shown as '.')")
                .arg(passage.name));
}

void BankSource::checkSets() {
    QMap<int, QVector<const Entry*>> bySet;
    for (const Entry& e : qAsConst(m_questions))
        bySet[e.question.q_from] << &e;
    for (const Set& set : qAsConst(m_sets)) {
        const QVector<const Entry*> entries = bySet.value(set.qFrom);
        if (set.mock && entries.size() != kMockQuestions)
            error(
                set.file, set.line,
                QStringLiteral("mock test %1 has %2 questions; it needs 55: 1 the essay, 2-13 verbal, 14-25 "
                               "quantitative, 26-40 verbal, 41-55 quantitative")
                    .arg(set.qFrom)
                    .arg(entries.size()));
        QStringList poolCodes;
        for (const PoolType& t : poolTypes()) {
            if (!set.mock && set.qFrom % 1000 == t.offset)
                poolCodes = t.codes;
        }
        int lastId = 0;
        QString lastPassage;
        QHash<QString, int> passageSection;
        for (const Entry* e : entries) {
            const Question& q = e->question;
            if (q.q_id <= lastId)
                questionError(*e, QStringLiteral("id"),
                              QStringLiteral("q_id %1 does not follow %2: ids rise with the question numbers")
                                  .arg(q.q_id)
                                  .arg(lastId));
            lastId = q.q_id;
            const int section = sectionOf(q.q_no);
            if (set.mock && q.q_no <= kMockQuestions && !q.typeCode.isEmpty()) {
                const bool essay = ruleOf(q.typeCode).kind == Kind::Essay;
                const QChar first = q.typeCode.at(0);
                const bool fits =
                    section == 0 ? essay
                                 : (section % 2 == 1 ? first == QLatin1Char('V') : first == QLatin1Char('M'));
                if (!fits) {
                    static const char* const kinds[] = {"the essay (a code such as W1)", "verbal (V1-V7)",
                                                        "quantitative (M1-M4, M1C)"};
                    questionError(*e, QStringLiteral("type"),
                                  QStringLiteral("this place of a mock test is %1, not %2")
                                      .arg(kinds[section == 0 ? 0 : (section % 2 == 1 ? 1 : 2)])
                                      .arg(q.typeCode));
                }
            }
            if (!set.mock && !q.typeCode.isEmpty() && !poolCodes.contains(q.typeCode))
                questionError(*e, QStringLiteral("type"),
                              QStringLiteral("%1 takes %2, not %3")
                                  .arg(set.title, poolCodes.join(QStringLiteral(", ")), q.typeCode));
            if (!e->passage.isEmpty() && e->passage != lastPassage) {
                if (passageSection.contains(e->passage))
                    questionError(
                        *e, QStringLiteral("passage"),
                        QStringLiteral("the questions of passage %1 are not together").arg(e->passage));
                passageSection.insert(e->passage, section);
            } else if (!e->passage.isEmpty() && set.mock && passageSection.value(e->passage) != section) {
                questionError(*e, QStringLiteral("passage"),
                              QStringLiteral("passage %1 runs into the next section").arg(e->passage));
            }
            lastPassage = e->passage;
        }
    }
}

void BankSource::checkSharedTexts() {
    QHash<int, const Entry*> ids;
    QHash<QString, const Entry*> stems;
    for (const Entry& e : qAsConst(m_questions)) {
        const Question& q = e.question;
        if (const Entry* other = ids.value(q.q_id)) {
            questionError(e, QStringLiteral("id"),
                          QStringLiteral("q_id %1 is also question %2 at %3:%4")
                              .arg(q.q_id)
                              .arg(other->question.q_no)
                              .arg(other->file)
                              .arg(other->line));
        }
        ids.insert(q.q_id, &e);
        // Questions on different passages may share a stem ("The primary purpose of the passage is to").
        const QString text = (q.stem.trimmed().isEmpty() ? q.tips : q.stem).simplified();
        if (text.isEmpty())
            continue;
        const QString key = text + QChar(0x1f) + e.passage;
        if (const Entry* other = stems.value(key)) {
            questionError(e, QStringLiteral("stem"),
                          QStringLiteral("the same stem as question %1 at %2:%3")
                              .arg(other->question.q_no)
                              .arg(other->file)
                              .arg(other->line));
        }
        stems.insert(key, &e);
    }
}

bool BankSource::write(const QString& bankPath, const QByteArray& password, const QString& figureDir) {
    auto fail = [&](const QString& reason) {
        error(QFileInfo(bankPath).fileName(), 0, reason);
        return false;
    };
    QVector<QPair<QString, QImage>> images;
    for (const Figure& figure : qAsConst(m_figures))
        images.append(
            {QStringLiteral("%1/%2.jpg").arg(figure.folder).arg(figure.name), figure.figure.render()});

    QVector<const Entry*> ordered;
    for (const Entry& e : qAsConst(m_questions))
        ordered << &e;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Entry* a, const Entry* b) {
        return a->question.q_from != b->question.q_from ? a->question.q_from < b->question.q_from
                                                        : a->question.q_no < b->question.q_no;
    });

    const QString part = bankPath + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(bankPath).absolutePath());
    QFile::remove(part);
    {
        CipherFile db;
        if (!db.open(part, password, true))
            return fail(QStringLiteral("cannot create the bank: %1").arg(db.lastError()));
        auto run = [&](const QString& sql, const QVariantList& binds = {}) {
            if (db.exec(sql, binds))
                return true;
            error(QFileInfo(bankPath).fileName(), 0,
                  QStringLiteral("%1: %2").arg(sql.left(60), db.lastError()));
            return false;
        };
        bool ok = true;
        for (const QString& sql : BankSchema::createStatements())
            ok = ok && run(sql);
        ok = ok && run(QStringLiteral("BEGIN"));
        for (const Entry* e : qAsConst(ordered)) {
            const Question& q = e->question;
            QVariantList binds{q.q_id, q.q_no, q.q_from, q.typeCode, q.stem, q.tips, q.passageId};
            for (const QString& option : q.options)
                binds << option;
            binds << q.q_ans << q.explanation << QVariant() << q.marked << 0 << q.q_level << QString();
            ok = ok && run(QStringLiteral("INSERT INTO TQB_QUESTION_INFO VALUES "
                                          "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                           binds);
        }
        for (const Passage& passage : qAsConst(m_passages))
            ok = ok && run(QStringLiteral("INSERT INTO TQB_PASSAGE_INFO VALUES (?,?,?)"),
                           {passage.id, passage.text, passage.heading});
        for (const Set& set : qAsConst(m_sets)) {
            if (set.mock)
                ok = ok &&
                     run(QStringLiteral("INSERT INTO TQB_MOCK_TEST_INFO (mock_test_id, mock_test_name, "
                                        "mock_test_last_session, mock_test_last_step, mock_test_last_second, "
                                        "mock_test_remark, mock_test_flag, mode, mock_test_order) "
                                        "VALUES (?,?,0,0,0,'',0,-1,?)"),
                         {set.qFrom, set.title, set.order});
        }
        for (const Text& tip : qAsConst(m_tips))
            ok = ok && run(QStringLiteral("INSERT INTO TQB_TIPS_INFO VALUES (?,?)"), {tip.id, tip.text});
        for (const Text& type : qAsConst(m_types))
            ok = ok &&
                 run(QStringLiteral("INSERT INTO QUESTION_TYPE_INFO (question_type_id, question_type_name) "
                                    "VALUES (?,?)"),
                     {type.id, type.text});
        ok = ok && run(QStringLiteral("INSERT INTO SoftwareInfo VALUES (?,?)"),
                       {QStringLiteral(SOFTWARE_VERSION), QString()});
        ok = ok && run(QStringLiteral("COMMIT"));
        if (!ok) {
            db.close();
            QFile::remove(part);
            return false;
        }
    }

    QDir(figureDir).removeRecursively();
    for (const auto& image : qAsConst(images)) {
        const QString path = figureDir + QLatin1Char('/') + image.first;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.second.save(path, "JPG", 92)) {
            QFile::remove(part);
            return fail(QStringLiteral("cannot write the figure %1").arg(path));
        }
    }
    QFile::remove(bankPath);
    if (!QFile::rename(part, bankPath))
        return fail(QStringLiteral("cannot move the bank into place at %1").arg(bankPath));
    return true;
}

QString BankSource::report() const {
    struct Count {
        int total = 0;
        QMap<QString, int> types;
        int levels[5] = {0, 0, 0, 0, 0};
    };
    QMap<int, Count> counts;
    for (const Entry& e : m_questions) {
        Count& c = counts[e.question.q_from];
        ++c.total;
        ++c.types[e.question.typeCode];
        ++c.levels[qBound(0, e.question.q_level, 4)];
    }
    QString text;
    QTextStream out(&text);
    out << "Question bank: " << m_questions.size() << " questions, " << m_passages.size() << " passages, "
        << m_figures.size() << " figures, " << m_tips.size() << " tips, " << m_types.size()
        << " practice types\n";
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        QStringList types;
        for (auto t = it->types.cbegin(); t != it->types.cend(); ++t)
            types << QStringLiteral("%1 %2").arg(t.key()).arg(t.value());
        QStringList levels;
        for (int l = 0; l < 5; ++l) {
            if (it->levels[l])
                levels << QStringLiteral("%1:%2").arg(l).arg(it->levels[l]);
        }
        out << QStringLiteral("%1 %2 %3  %4  | level %5\n")
                   .arg(it.key(), 5)
                   .arg(m_sets.value(it.key()).title, -12)
                   .arg(it->total, 3)
                   .arg(types.join(QStringLiteral(", ")), levels.join(QLatin1Char(' ')));
    }
    return text;
}
