#pragma once

namespace pintu {

/// Says what is known of the store's version. When the store has a newer one, the message is its note, Yes opens the
/// store (in a kids' app once a parent has passed the gate), and No or Back leave it for later. Otherwise it says that
/// this is the newest version, or, when the store could not be asked or did not answer, that nobody knows.
void ShowUpdateAlert();

class UIViewAlert;
/// The answer to that alert; an answer to any other alert is left alone.
void OnUpdateAlertFinished(UIViewAlert& alert, bool isYes);

}  // namespace pintu
