#pragma once

namespace brevix {

// Has a screen reader read an input dialog's text field, such as the name prompts',
// whole: Qt tells it the field's text has no styled runs at all, an empty
// run at each letter, which a screen reader can take to end a letter short
// of the text ("Gues" for "Guest"). Here the whole text is one plain run.
// Until the dialog is on screen the field is no object a screen reader
// knows, so what its dialog writes into it as it is made up is not heard
// before the dialog.
void ReadInputDialogFieldsWhole();

}  // namespace brevix
