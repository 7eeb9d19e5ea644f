"""The font, and the licence texts of everything that the content is derived from."""

from plan import EDITIONS

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
DEBIAN_SOURCES = ("fonts-lxgw-wenkai", "unicode-data", "rime-data-wubi")
COMMON_LICENCES = ("Apache-2.0", "LGPL-3", "GPL-3")


def add(plan):
    for edition in EDITIONS:
        plan.copy(f"{edition}/Resources/Fonts/Default.ttf", FONT)
    plan.copy("licenses/NOTICE.md", plan.content.parent / "NOTICE.md")
    plan.copy("licenses/hanzi-writer-data.txt", plan.npm("hanzi-writer-data") / "ARPHICPL.TXT")
    for package in DEBIAN_SOURCES:
        plan.copy(f"licenses/{package}.txt", f"/usr/share/doc/{package}/copyright")
    for licence in COMMON_LICENCES:
        plan.copy(f"licenses/{licence}.txt", f"/usr/share/common-licenses/{licence}")
