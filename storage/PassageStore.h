#pragma once

#include <QString>

// The passages of TQB_PASSAGE_INFO that questions share.
namespace PassageStore {

struct Passage {
    bool ok = false; // false when the read failed; `error` says why
    QString text;
    QString heading;
    QString error;
};
// Empty texts when there is no such passage.
Passage load(int passageId);

} // namespace PassageStore
