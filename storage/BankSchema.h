#pragma once

#include <QStringList>

// The tables of the question bank, with the column positions the program reads by.
namespace BankSchema {
const QStringList& createStatements();
}
