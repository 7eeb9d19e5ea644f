// One jigsaw piece, cut out of the whole picture and given an outline and a bevel.
//
// Each side is a tab standing on a base line. The piece that owns the tab shows where the mask does, and its neighbour
// shows the rest; both read the same texels, so their shares of a pixel add up to one. TabMask::Shows is the same rule.

uniform sampler2D _texMaskH;
uniform sampler2D _texRelief;
// The part of the relief's height that the mask covers, and the bevel's width in pixels.
uniform float reliefScale;
uniform float bevelWidth;

// How far tabs reach beyond the sides, as parts of the picture's width and height. The reach is the same length on all
// four sides, a quarter of the cell's shorter side, and it is the unit in which the tabs are measured.
uniform float sideWidth;
uniform float sideHeight;

// 0 flat, 1 a socket, 2 a tab.
uniform float sideTypeLeft;
uniform float sideTypeRight;
uniform float sideTypeTop;
uniform float sideTypeBottom;
uniform float uvCenterX;
uniform float uvCenterY;
uniform float row;
uniform float col;

uniform float relief;
uniform float flash;

const float kBand = 0.25;

vec4 Shade(vec2 uv) {
    vec2 grid = vec2(col, row);
    vec2 inCells = (uv - vec2(uvCenterX, uvCenterY)) * grid;
    // The cell's sides, and from here on all lengths, in the cell's shorter side.
    vec2 cell = kBand / (vec2(sideWidth, sideHeight) * grid);
    vec2 point = inCells * cell;
    vec2 pixel = fwidth(point);

    // The diagonals share the piece out among its four sides. From here on y leads to the nearest, and x runs along it.
    vec2 sides = vec2(point.x > 0.0 ? sideTypeRight : sideTypeLeft, point.y > 0.0 ? sideTypeTop : sideTypeBottom);
    bool isSideways = abs(inCells.x) > abs(inCells.y);
    if (isSideways) {
        point = point.yx;
        pixel = pixel.yx;
        sides = sides.yx;
        cell = cell.yx;
    }
    vec2 beyondCell = abs(point) - 0.5 * cell;

    // A flat side counts as the straight end of a tab's side.
    float outwards = sides.y == 1.0 ? -1.0 : 1.0;
    float turn = sign(point.y) * outwards;
    vec2 inMask = vec2(sides.y == 0.0 ? 0.0 : 0.5 + point.x * turn, beyondCell.y * outwards / kBand);

    // A quad's own edge is hard, so only the lines that two pieces share are smoothed.
    vec2 insideCell = max(clamp(0.5 - beyondCell / pixel, 0.0, 1.0), vec2(equal(sides, vec2(0.0))));
    // Along a side longer than the mask there is no tab.
    float inTab = abs(inMask.x - 0.5) < 0.5 ? textureLod(_texMaskH, inMask, 0.0).a : 0.0;
    float tab = min(inTab, max((1.0 - inMask.y) * kBand / pixel.y, 0.0));
    float coverage = insideCell.x * (sides.y == 1.0 ? insideCell.y * (1.0 - tab) : mix(tab, 1.0, insideCell.y));
    // Much of a piece's quad lies beyond its outline; the rest of the work is spent only on what shows.
    if (coverage == 0.0) discard;

    vec2 ledge = textureLod(_texRelief, vec2(inMask.x, 0.5 + (inMask.y - 0.5) * reliefScale), 0.0).rg - 0.5;
    float fromEdge = ledge.r * outwards * bevelWidth;
    float light = 3.0 * ledge.g * outwards * (isSideways ? -turn : turn) * relief;
    float outline = (1.0 - smoothstep(0.3, 0.8 + 0.15 * bevelWidth, fromEdge)) * relief;

    vec4 color = Sample(_MainTex, uv);
    color.rgb = mix(color.rgb, vec3(1.0), min(0.6 * max(light, 0.0) + 0.6 * flash, 1.0));
    color.rgb *= 1.0 + 0.32 * min(light, 0.0);
    color.rgb = mix(color.rgb, color.rgb * vec3(0.36, 0.3, 0.26), outline);
    return vec4(color.rgb, color.a * coverage);
}
