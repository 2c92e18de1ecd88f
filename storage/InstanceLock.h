#pragma once

#include <QString>

// One running program per data folder: a lock on a file there, held as long as the process
// runs and freed by the system however it ends, a kill among them.
namespace InstanceLock {

// The lock file in the data folder that holds every version's bank.
QString path();
// Takes the lock for the rest of the process; false when another running program holds
// it. A folder where no lock can be taken does not stop the program: opening the bank
// then tells what is wrong with it.
bool acquire();

} // namespace InstanceLock
