#pragma once

#include "SourceBlock.h"

// Splits a bank source file into its bracketed blocks and "key: value" fields
// (bank/FORMAT.md, Syntax); what it cannot read is listed as faults by line.
namespace SourceParser {

struct Fault {
    int line;
    QString reason;
};

QVector<SourceBlock> parse(const QString& file, const QString& text, QVector<Fault>* faults);

} // namespace SourceParser
