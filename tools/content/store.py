"""What the store and editor tools work on: the backgrounds of the banner and the icon, cut from the game's own art, and
the developer's resource tree with its master icons; also the window's icon.
It copies what other jobs declared, so it runs last."""

import re

from authored import add_picture
from plan import EDITIONS, read_json

PRODUCT = "developer/product"
HD_BADGE = """
  <rect x="690" y="790" width="270" height="160" rx="56" fill="@Red" stroke="@White" stroke-width="14"/>
  <text x="825" y="914" font-family="LXGW WenKai" font-weight="bold" font-size="124" text-anchor="middle"
        fill="@White" stroke="@White" stroke-width="6">HD</text>
"""
# The wide strip of the home background in which its figures stand.
BANNER_ROOT = '<svg xmlns="http://www.w3.org/2000/svg" width="2100" height="1080" viewBox="0 450 1400 720">'
WINDOW_ICON_ROOT = '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 1024 1024">'
# Folders of an edition's content, and where the developer's tree keeps them.
COPIES = {
    "Packaged/GameRes/": "GameRes/",
    "Packaged/GameData/startup.jpg": "GameData/startup.jpg",
    "Resources/App/UI/Bg/": "Resources/App/UI/Bg/",
}


def _app_folder(plan, edition):
    config = read_json(plan.content / edition / "Resources/ConfigData/config/config_common.json")
    return f"{PRODUCT}/{config['ProjectNameResource']}/ResourceData/{config['APP_TYPE']}/{config['APP_NAME_KEYWORD']}"


def add(plan):
    for edition in EDITIONS:
        app = _app_folder(plan, edition)
        for name, output in list(plan.outputs.items()):
            for source, target in COPIES.items():
                if name.startswith(f"{edition}/{source}"):
                    plan.outputs[name.replace(f"{edition}/{source}", f"{app}/{target}", 1)] = output

        icon_file = plan.content / edition / "Resources/App/UI/AppIcon.svg"
        icon = icon_file.read_text("utf-8")
        add_picture(plan, f"{app}/icon/icon.png", icon, icon_file)
        add_picture(plan, f"{app}/iconhd/icon.png", icon.removesuffix("</svg>\n") + HD_BADGE + "</svg>", icon_file)
        add_picture(plan, f"{edition}/Packaged/GameData/screenshot/icon/bg.png", icon, icon_file)
        small = re.sub(r"<svg\b[^>]*>", WINDOW_ICON_ROOT, icon, count=1)
        add_picture(plan, f"{edition}/Resources/App/UI/WindowIcon.png", small, icon_file)

        home_file = plan.content / edition / "Packaged/GameData/startup.jpg.svg"
        banner = re.sub(r"<svg\b[^>]*>", BANNER_ROOT, home_file.read_text("utf-8"), count=1)
        add_picture(plan, f"{edition}/Packaged/GameData/screenshot/AdBg.jpg", banner, home_file)
