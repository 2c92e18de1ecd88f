#pragma once

#include "FixtureBank.h"

#include <memory>

// A fresh bank at the program's path, opened on the default connection as the
// program opens it; rows may still be added while it is open.
class OpenBank {
public:
    OpenBank();
    ~OpenBank();
    FixtureBank& rows() { return *bank; }

private:
    std::unique_ptr<FixtureBank> bank;
};
