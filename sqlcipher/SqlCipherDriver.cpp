#include "SqlCipherDriver.h"

void registerSqlCipherDriver() {}
