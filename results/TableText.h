#pragma once

#include <QString>

// How the result, notebook and answer-log tables write a stored answer.
namespace TableText {

// Every ";" as two blanks.
QString answer(QString stored);
// A cell's text: an essay (a code beginning with neither "M" nor "V") as the text the student
// wrote, without its stored markup; any other answer as answer() writes it.
QString cell(const QString& typeCode, const QString& stored);

} // namespace TableText
