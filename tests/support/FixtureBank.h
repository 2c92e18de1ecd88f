#pragma once

#include "Common.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>

class CipherFile;

// A fresh encrypted bank with the program's tables, written where the program opens
// its per-user copy (or at a given path). Rows are added with the helpers below.
class FixtureBank {
public:
    explicit FixtureBank(const QString& path = QString());
    ~FixtureBank();

    QString path() const { return bankPath; }
    bool exec(const QString& sql, const QVariantList& binds = {});
    // First column of the first row, or an invalid value.
    QVariant value(const QString& sql, const QVariantList& binds = {});

    // Adds the question; q_id 0 takes the next free id. Returns the id.
    int addQuestion(const Question& q, int collect = 0);
    // A question of the given type; options end at the first empty one.
    int addQuestion(int qFrom, int qNo, const QString& type, const QString& stem,
                    const QStringList& options = {}, const QString& answer = QString(), int passage = 0,
                    const QString& tips = QString());
    void addPassage(int id, const QString& text, const QString& heading = QString());
    void addMockTest(int id, const QString& name, int order = 0);
    void addTip(int id, const QString& text);
    void setSoftwareInfo(const QString& current, const QString& pass = QString());
    // A mock test of 55 questions in the standard layout: 1 essay, then V1/M3 rows.
    void addFullMockTest(int id, const QString& name);
    void close();

private:
    QString bankPath;
    std::unique_ptr<CipherFile> file;
    int nextId = 1;
};
