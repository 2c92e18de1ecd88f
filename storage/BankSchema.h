#pragma once

#include <QMap>
#include <QStringList>

// The tables and indexes of the question bank, as the statements that make them.
namespace BankSchema {
const QStringList& createStatements();
// The indexes among them that a bank made before them lacks; a stored bank takes them
// when it opens (each "IF NOT EXISTS").
const QStringList& addedIndexes();
// Every table with the columns it must have, taken from the statements above: what a
// bank needs for the program to read and write it.
const QMap<QString, QStringList>& tables();
} // namespace BankSchema
