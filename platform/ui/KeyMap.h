// Qt keys to Delphi key codes and back, and the application-wide filter
// that runs Delphi's key dispatch for every key the user presses.
#pragma once

#include "platform/ui/Controls.h"

class QObject;
class QWidget;

namespace vcl {

// The Delphi (Windows) key code of a Qt key; 0 when it has none.
Word QtKeyToVK(int qtKey, bool keypad);
TShiftState QtModifiersToShift(int modifiers);
int ShiftToQtModifiers(TShiftState shift);
// The Qt key for a Delphi key code, and the text its press produces.
int VKToQtKey(Word vk);
QString VKText(Word vk, TShiftState shift);
// The Qt key of a typed character (for synthesised key events).
int CharToQtKey(QChar ch);

// Installs the key filter on the QApplication (once).
void InstallKeyFilter();
// Takes the key and close filters off the QApplication (the library unloads).
void RemoveKeyFilter();
// The filter that turns a window's close button into TForm::Close.
QObject* FormCloseFilter();
// A fresh timestamp for synthesised key events (the filter tells events apart by it).
unsigned long NextSyntheticTimestamp();

} // namespace vcl
