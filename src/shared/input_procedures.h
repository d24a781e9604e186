#pragma once
// The procedures that the windows of every subsystem share for numeric input,
// selection on focus, combo-box checking, the help file, station texts,
// base-10 logarithms and the report of a trapped error.

#include "core/runtime_error.h"

#include <QString>

class QLineEdit;
class ComboBox;

// Key filters, called from a box's key-press event with the typed character's
// code; setting the code to 0 swallows the key. Enter moves the focus on like
// Tab and is never inserted.
void DecimalKeyPress(QLineEdit* box, int& keyAscii);       // digits, one "."
void IntegerKeyPress(QLineEdit* box, int& keyAscii);       // digits only
void SignedDecimalKeyPress(QLineEdit* box, int& keyAscii); // digits, one ".", any "-"

// Selects the box's whole text; never fails.
void SelectAllText(QLineEdit* box);

// Refuses a text that begins no item of the box's list (case included):
// the message, then the first item. True when the text was replaced.
bool ValidateComboEntry(ComboBox* box);

// Opens the help file of the program's folder with the desktop's viewer.
void ShowHelpFile();

// A station text (hundreds, "+", remainder) into the text of its value; the
// text is completed in place ("12+3" becomes "12+30").
QString StationToNumber(QString& stationText);

// ln(x) / ln(10); raises for x <= 0.
double Log10(double x);

// Reports a trapped run-time error: its description, exclamation icon,
// system-modal, title "Brookmeld".
void ShowErrorMessage(const RunTimeError& error);

// Runs a body that traps its run-time errors and reports them with
// ShowErrorMessage; false when it raised.
template <class Body>
bool trapReport(Body&& body)
{
    return trapError(std::forward<Body>(body), [](const RunTimeError& e) { ShowErrorMessage(e); });
}
