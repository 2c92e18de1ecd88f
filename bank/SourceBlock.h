#pragma once

#include <QString>
#include <QVector>

// One "key: value" line (or indented value) of a bank source file.
struct SourceField {
    QString key;
    QString value;
    int line = 0;
};

// A bracketed block of a bank source file with its fields in file order.
struct SourceBlock {
    QString file;
    int line = 0;
    QString kind;
    QString arg;
    QVector<SourceField> fields;
};
