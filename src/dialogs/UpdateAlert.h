#pragma once

namespace pintu {

/// Says whether the store has a newer version. When it has, the message is its note, and Yes opens the store (in a
/// kids' app once a parent has passed the gate).
/// An offer that cannot be declined has no No button.
void ShowUpdateAlert(bool mayDecline);

class UIViewAlert;
/// The answer to that alert; an answer to any other alert is left alone.
void OnUpdateAlertFinished(UIViewAlert& alert, bool isYes);

}  // namespace pintu
