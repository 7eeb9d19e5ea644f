#pragma once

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

}  // namespace pintu
