"""Draws the pictures of the word edition as SVG text: character tiles, level numbers and place covers."""

_TILE = 256
_COVER = 640
_COVER_TILE = 164


def _svg(size, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}">{body}</svg>'


class Painter:
    """Puts characters on the practice grid through the game's own stroke template, so both look alike."""

    def __init__(self, grid, template):
        self.grid = grid
        self.template = template.replace("#FFFFFF", "@Ink")

    def _on_grid(self, body, size):
        return f'<g transform="scale({size / 1024})">{self.grid}{body}</g>'

    def _written(self, character, size):
        return self._on_grid("".join(self.template.replace("_PATH_", path) for path in character.outlines), size)

    def tile(self, character):
        return _svg(_TILE, self._written(character, _TILE))

    def number(self, number):
        digits = (
            f'<text x="512" y="730" font-family="LXGW WenKai" font-weight="bold" font-size="620" text-anchor="middle"'
            f' fill="@Ink">{number}</text>'
        )
        return _svg(_TILE, '<rect width="100%" height="100%" fill="@Cream"/>' + self._on_grid(digits, _TILE))

    def cover(self, scene, characters, stars):
        """A card with the scene, some of the place's characters, and stars for how hard it is: it needs no reading."""
        middle = (len(characters) - 1) / 2
        tiles = "".join(
            f'<g transform="translate({320 + (i - middle) * 178} 486) rotate({(i - middle) * 5})'
            f' translate({-_COVER_TILE / 2} {-_COVER_TILE / 2 + abs(i - middle) * 8})">'
            f"{self._written(character, _COVER_TILE)}</g>"
            for i, character in enumerate(characters)
        )
        left = 320 - stars * 24
        rating = f'<rect x="{left - 16}" y="20" width="{stars * 48 + 32}" height="74" rx="37" fill="#FFFFFF"/>'
        for i in range(stars):
            rating += f'<use data-icon="noto:star" x="{left + i * 48 + 2}" y="36" width="44"/>'
        return _svg(
            _COVER,
            '<filter id="shadow"><feGaussianBlur stdDeviation="6"/></filter>'
            '<clipPath id="window"><rect x="34" y="28" width="572" height="572" rx="54"/></clipPath>'
            '<rect x="20" y="24" width="600" height="598" rx="68" fill="@Ink" opacity=".28" filter="url(#shadow)"/>'
            '<rect x="20" y="14" width="600" height="600" rx="68" fill="#FFFFFF"/>'
            f'<g clip-path="url(#window)">{scene}</g>{tiles}{rating}',
        )
