/*
 * Fills a QTest data table with key sequences and the display expected after the last key. A test
 * calls it from its data function and fetches the columns "keys" and "shown". Together the rows
 * fix the calculator's rules for precedence, pending operations, memory, errors and number entry.
 */
#pragma once

#include <QtTest>

// Keys pressed in turn (labels, space-separated) and the display after them; the same
// table drives the engine and the dialog.
inline void addCalculatorSequences() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("start") << ""
                           << "0";
    QTest::newRow("times before plus") << "2 + 3 × 4 ="
                                       << "14";
    QTest::newRow("plus after times") << "2 × 3 + 4 ="
                                      << "10";
    // Works from the left, 8 ÷ 2 = 4 and 4 ÷ 2 = 2; from the right it would be 8.
    QTest::newRow("division left to right") << "8 ÷ 2 ÷ 2 ="
                                            << "2";
    QTest::newRow("mixed chain") << "2 + 3 × 4 - 5 ="
                                 << "9";
    // The minus has the same rank as the plus, so it completes 2 + 12 before waiting for its own
    // operand.
    QTest::newRow("chain shows running sum") << "2 + 3 × 4 -"
                                             << "14";
    QTest::newRow("chain shows running factor") << "2 × 3 ×"
                                                << "6";
    // With no number typed after the plus, the shown 5 serves as the next operand: 5 + 5 × 3 = 20.
    QTest::newRow("times after plus") << "5 + × 3 ="
                                      << "20";
    // The second plus adds the shown 5 to itself, giving 10, and then 3 is added.
    QTest::newRow("plus after plus") << "5 + + 3 ="
                                     << "13";
    QTest::newRow("plus after plus shows") << "5 + +"
                                           << "10";
    // Further equals keys don't repeat the addition, which would give 11.
    QTest::newRow("repeated equals") << "2 + 3 = = ="
                                     << "5";
    // Equals turns the typed text 1.50 into a formatted number, without the trailing zero.
    QTest::newRow("repeated equals reformats") << "1 . 5 0 = ="
                                               << "1.5";
    QTest::newRow("digit after equals") << "2 + 3 = 7"
                                        << "7";
    QTest::newRow("operator after equals") << "2 + 3 = × 2 ="
                                           << "10";
    QTest::newRow("division by zero") << "8 ÷ 0 ="
                                      << "####";
    QTest::newRow("division by zero at plus") << "8 ÷ 0 +"
                                              << "####";
    // The error empties the memory too, so MR brings 0 and not the stored 5.
    QTest::newRow("division by zero clears memory") << "5 MS 8 ÷ 0 = MR"
                                                    << "0";
    QTest::newRow("digit after error") << "8 ÷ 0 = 3"
                                       << "3";
    // The pending 2 + is lost with the error; otherwise the result would be 5.
    QTest::newRow("error clears pending") << "2 + 8 ÷ 0 = 3 ="
                                          << "3";
    QTest::newRow("sqrt") << "1 6 Sqrt"
                          << "4";
    // The root applies to the shown 9 only, and the sum still waits: 2 + 3 = 5.
    QTest::newRow("sqrt keeps pending") << "2 + 9 Sqrt ="
                                        << "5";
    QTest::newRow("sqrt of negative") << "4 ± Sqrt"
                                      << "####";
    // Results are shown with six significant digits.
    QTest::newRow("sqrt of two") << "2 Sqrt"
                                 << "1.41421";
    QTest::newRow("one third") << "1 ÷ 3 ="
                               << "0.333333";
    // C clears the memory along with the display, so nothing is left to recall.
    QTest::newRow("MS stores shown value") << "1 ÷ 3 = MS C MR"
                                           << "0";
    // The memory takes the rounded number on the display: 0.333333 × 3 = 0.999999, where full
    // precision would show 1.
    QTest::newRow("MS keeps shown value") << "1 ÷ 3 = MS 0 MR × 3 ="
                                          << "0.999999";
    QTest::newRow("MS settles pending") << "2 + 3 MS"
                                        << "5";
    QTest::newRow("MS then MR") << "2 + 3 MS 1 MR"
                                << "5";
    // MS completes the sum and stores 5, M+ adds the 5 still shown, and MR recalls 10.
    QTest::newRow("M+ adds shown") << "2 + 3 MS M+ 0 MR"
                                   << "10";
    QTest::newRow("MC") << "7 MS MC MR"
                        << "0";
    QTest::newRow("MC keeps display") << "7 MS MC"
                                      << "7";
    QTest::newRow("MR keeps pending") << "4 MS 1 + MR ="
                                      << "5";
    // A million has seven digits, one more than the six shown, so it switches to exponent form.
    QTest::newRow("large number") << "1 0 0 0 × 1 0 0 0 ="
                                  << "1e+06";
    QTest::newRow("back") << "1 2 3 Back"
                          << "12";
    QTest::newRow("back to empty") << "7 Back"
                                   << "0";
    QTest::newRow("back to empty awaits") << "7 Back Back 5"
                                          << "5";
    // Back edits typed digits only; a result stays as it is.
    QTest::newRow("back on result") << "1 2 + 3 = Back"
                                    << "15";
    QTest::newRow("back after operator") << "1 2 + Back"
                                         << "12";
    // CE drops just the 3 and keeps 12 + pending, so 12 + 4 = 16; C, tested below, drops both and
    // leaves 4.
    QTest::newRow("CE") << "1 2 + 3 CE 4 ="
                        << "16";
    QTest::newRow("CE on result") << "1 + 2 = CE"
                                  << "3";
    QTest::newRow("CE after operator") << "1 2 + CE 3 ="
                                       << "15";
    QTest::newRow("C") << "1 2 + 3 C 4 ="
                       << "4";
    QTest::newRow("C clears memory") << "9 MS C MR"
                                     << "0";
    QTest::newRow("change sign") << "5 ±"
                                 << "-5";
    QTest::newRow("change sign twice") << "5 ± ±"
                                       << "5";
    QTest::newRow("change sign of zero") << "0 ±"
                                         << "0";
    // The sign belongs to the entry, so more digits can follow it.
    QTest::newRow("change sign keeps entry") << "5 ± 2"
                                             << "-52";
    QTest::newRow("change sign then add") << "5 ± + 8 ="
                                          << "3";
    QTest::newRow("zero then seven") << "0 7"
                                     << "7";
    // After an operator a leading zero stays on the display, unlike in the first number, but the
    // value is still 7, as the next row shows.
    QTest::newRow("new number zero then seven") << "1 + 0 7"
                                                << "07";
    QTest::newRow("new number zero seven counts seven") << "1 + 0 7 ="
                                                        << "8";
    QTest::newRow("zero on zero") << "0 0 0"
                                  << "0";
    QTest::newRow("point") << "1 . 2 5"
                           << "1.25";
    // The first point supplies its own leading zero and the second is ignored.
    QTest::newRow("point once") << ". . 5"
                                << "0.5";
    QTest::newRow("point after operator") << "3 + . 5 ="
                                          << "3.5";
    QTest::newRow("point alone counts zero") << "7 × . ="
                                             << "0";
    // Seventeen digits are typed and the last two are ignored.
    QTest::newRow("fifteen characters") << "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7"
                                        << "123456789012345";
    // The sign takes one of the fifteen places, so the last digit, 5, is dropped.
    QTest::newRow("sign on full display") << "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 ±"
                                          << "-12345678901234";
}
