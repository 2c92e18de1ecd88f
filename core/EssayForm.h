#pragma once

#include <QString>

// The stored form of an essay in q_y_ans: the text as "<p>" paragraphs, one per line.
// Essays are written with every '&', '<', '>' and apostrophe escaped, and the first
// paragraph marked, so any text comes back exactly as typed. Unmarked essays are the
// older form, in which only apostrophes were escaped; they read as they always did.
namespace EssayForm {

QString toStored(const QString& plain);
// Turns a stored essay back into editor text; in the older form, parts of the frame
// that are missing are simply not removed.
QString toPlain(QString stored);

} // namespace EssayForm
