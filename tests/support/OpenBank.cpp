/*
 * Creates the bank file before Database opens it, and releases Database before the bank object is
 * destroyed.
 */
#include "OpenBank.h"

#include "Database.h"

OpenBank::OpenBank() : bank(new FixtureBank) {
    Database::instance();
}

OpenBank::~OpenBank() {
    Database::release();
}
