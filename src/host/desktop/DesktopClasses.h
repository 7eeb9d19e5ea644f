#pragma once

#include <string>

namespace pintu {

class DesktopKit;

// Each of these registers one host class, or a family of them. The kit's constructor calls them all.

void RegisterCommonUtils(DesktopKit& kit);
void RegisterDatabase(DesktopKit& kit);
void RegisterFileUtil(DesktopKit& kit);
void RegisterLinkOpener(DesktopKit& kit);
void RegisterShell(DesktopKit& kit);
void RegisterAds(DesktopKit& kit);
void RegisterSharing(DesktopKit& kit);
void RegisterPhotoPicker(DesktopKit& kit);
void RegisterMedia(DesktopKit& kit);

/// The app never says which object hears of ads and speech, so the reply goes to the one that declares the message.
void ReplyToListener(DesktopKit& kit, const char* method, const std::string& argument);

}  // namespace pintu
