#include "OpenBank.h"

#include "Database.h"

OpenBank::OpenBank() : m_rows(new FixtureBank) {
    Database::instance();
}

OpenBank::~OpenBank() {
    Database::release();
}
