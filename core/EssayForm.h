#pragma once

#include <QString>

// The stored form of an essay in q_y_ans: the plain text as "<p>" paragraphs, with
// apostrophes written "&#39;".
namespace EssayForm {

QString toStored(QString plain);
// Turns a stored essay back into editor text; parts of the frame that are missing
// are simply not removed.
QString toPlain(QString stored);

} // namespace EssayForm
