#pragma once

// Registers the encrypting driver under DRIVER_NAME for this process.
void registerSqlCipherDriver();
