#pragma once

#include "BankFigure.h"
#include "BankRules.h"
#include "Common.h"
#include "SourceBlock.h"
#include "SourceParser.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVector>

#include <functional>

// The question bank's sources (bank/FORMAT.md): read from text files, checked, and
// written as the encrypted bank with its figures. Its work is split by concern over
// BankReader.cpp, BankAnswerChecks.cpp, BankLayoutChecks.cpp and BankWriter.cpp.
class BankSource {
public:
    struct Entry {
        Question question;
        QString file;
        int line = 0;
        QString passage;
        QString check;
        QHash<QString, int> lines;
    };

    // Reads one source file; faults of its syntax are kept for errors().
    bool addFile(const QString& path);
    void addText(const QString& file, const QString& text);
    // Reads every block into the bank and runs the checks.
    bool check();
    // The content rules (key spread, longest option, select-all counts, banners,
    // near-duplicate stems, numeric keys) refuse the build by default; off, their
    // faults are only listed in warnings().
    void setContentRulesRefuse(bool refuse) { contentRulesRefuse = refuse; }
    // "file:line: question N: reason" (or "file:line: reason"), in file order.
    QStringList errors() const { return errorList; }
    QStringList warnings() const { return warningList; }
    // Writes the bank (replacing it only when everything succeeded) and the figures.
    bool write(const QString& bankPath, const QByteArray& password, const QString& figureDir);
    // Questions by q_from, type code and difficulty, and the spread of each file's keys.
    QString report() const;
    const QVector<Entry>& questions() const { return questionList; }

private:
    struct Passage {
        QString name;
        int id = 0;
        QString text;
        QString heading;
        QString file;
        int line = 0;
        bool used = false;
    };
    struct Figure {
        QString name;
        QString file;
        int line = 0;
        int folder = 0;
        BankFigure figure;
        bool used = false;
        // Read again for the content rules: the drawn width and a chart's values.
        QString kind;
        int width = 420;
        QVector<double> values;
    };
    struct Set {
        int qFrom = 0;
        QString title;
        QString file;
        int line = 0;
        bool mock = false;
        int order = 0;
    };
    struct Text {
        int id = 0;
        QString text;
        QString file;
        int line = 0;
    };

    struct FileState;

    // Reading the format (BankReader.cpp).
    void readFile(const QString& file, const QVector<SourceBlock>& blocks);
    bool checkKeys(const SourceBlock& block, const QStringList& allowed, const QString& subject);
    void readMockTest(const SourceBlock& block, FileState& state);
    void readPool(const SourceBlock& block, FileState& state);
    void addSet(const SourceBlock& block, const Set& set, FileState& state);
    void readPassage(const SourceBlock& block, FileState& state);
    void readFigure(const SourceBlock& block, FileState& state);
    void readText(const SourceBlock& block);
    void readQuestion(const SourceBlock& block, int qFrom, int qNo);
    void readQuestionNumbers(const SourceBlock& block, Entry& e);
    void resolvePassages();
    void resolveQuestion(Entry& e);
    QString resolveFigures(const QString& text, QStringList* missing);

    // Answer checks (BankAnswerChecks.cpp).
    void checkAnswer(Entry& e);
    bool checkShape(Entry& e, const BankRules::TypeRule& rule, int options);
    bool checkLetters(Entry& e, const BankRules::TypeRule& rule, int options);
    bool checkCompletion(Entry& e, int options);
    bool checkAccepted(Entry& e, const BankRules::TypeRule& rule);
    void checkSelectInPassage(const Entry& e, const Passage& passage);
    void checkNumbers(const Entry& e, const QStringList& answers);

    // Layout checks (BankLayoutChecks.cpp).
    QMap<int, QVector<const Entry*>> entriesBySet() const;
    void checkUse();
    void checkSets();
    void checkSetEntries(const Set& set, const QVector<const Entry*>& entries);
    void checkMockPlace(const Entry& e);
    void checkSharedTexts();
    void checkTips();

    // Content-spread checks (BankSpreadChecks.cpp).
    struct Spread;
    void checkSpread();
    void checkKeyPositions(const Set& set, const QVector<const Entry*>& entries, Spread& spread);
    void checkFiveOptionKeys(const Set& set, const QVector<const Entry*>& entries);
    void checkLongestOption(const Set& set, const QVector<const Entry*>& entries, Spread& spread);
    void checkSelectAllCounts(const Set& set, const QVector<const Entry*>& entries, Spread& spread);
    void checkBanners(const QVector<const Entry*>& entries);
    void checkNearDuplicates();
    void checkNumericKey(const Entry& e);
    void checkFiveOptions(const Set& set, const Entry& e);
    void checkWording(const Entry& e);
    void checkTypedForms(const Entry& e);
    void checkFigures();
    // Over the whole bank (and the pools, or the mocks, where said).
    void checkBankSpread();
    void checkLengthRanks();
    void checkBankPositions();
    void checkCompletionPositions();
    void checkBankSelectAll();
    void checkSelectPlaces();
    void checkExplanationFormula();
    void shareLimits(const QString& what, const QMap<int, int>& counts, int places, int total, double low,
                     double high, const std::function<QString(int)>& name);
    void contentError(const QString& file, int line, const QString& reason);
    void contentQuestionError(const Entry& e, const QString& key, const QString& reason);
    QString spreadReport() const;

    // Writing the bank (BankWriter.cpp).
    bool writeRows(const QString& path, const QByteArray& password, const QString& bankName);
    bool writeFigures(const QString& figureDir, const QString& bankName);

    static QString located(const QString& file, int line, const QString& reason);
    void error(const QString& file, int line, const QString& reason);
    void questionError(const Entry& e, const QString& key, const QString& reason);

    QVector<QPair<QString, QVector<SourceBlock>>> files;
    QStringList errorList;
    QStringList warningList;
    bool contentRulesRefuse = true;
    // One line of the summary per file: its key spread.
    QMap<int, QString> spreadLines;
    QStringList bankSpreadLines;
    QVector<Entry> questionList;
    QVector<Passage> passages;
    QHash<QString, int> passageIndex;
    QVector<Figure> figures;
    QHash<QString, int> figureIndex;
    QMap<int, Set> questionSets;
    QMap<int, Text> tipTexts;
    QMap<int, Text> typeTexts;
};
