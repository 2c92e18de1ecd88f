/*
 * Supplies the names and texts used to open the bank, and the value type for one question.
 */
#pragma once

#include "Version.h"

#include <QString>

// Shared constants of the program.
#define DRIVER_NAME "SQLITECIPHER"
// Must stay a string literal: Database joins it to neighbouring literals at compile time.
#define DATABASE_NAME "TQB_TEST.db"
#define SOFTWARE_TYPE "GRE"
#define DB_ERROR_TITLE "Database Connection Error"
#define DB_DRIVER_ERROR "Database driver is not available."
#define DB_OPEN_ERROR "The database cannot open."
#define DB_CREATE_ERROR "Creating a database instance failed"

// One question of the bank, copied by value.
struct Question {
    int q_id = 0;
    int q_no = 0;
    int q_from = 0;
    QString typeCode;
    QString stem;
    QString tips;
    int passageId = 0;
    // As many slots as the columns q_option_a to q_option_h.
    QString options[8];
    QString q_ans;
    QString explanation;
    QString q_y_ans;
    int marked = 0;
    int q_level = 0;
    QString q_note;
    QString passageHeading;
};
