// The ten 16 x 16 crystal-structure pictures as XPM text, each beside its description.

#include "resources/elements/CrystalPictures.h"

namespace tessaro {
namespace {

// Palette of every picture: background grey 220,222,220; black 4,2,4 for outlines; white
// 252,254,252 for faces; accents red 252,2,4, blue 4,2,252 and cyan 4,254,252.

// 1000, no structure given: blank, all background grey.
const char* const kPicture1000[] = {"16 16 1 1",        ". c #DCDEDC",      "................",
                                    "................", "................", "................",
                                    "................", "................", "................",
                                    "................", "................", "................",
                                    "................", "................", "................",
                                    "................", "................", "................"};

// 1001, cubic face centred: oblique white cube, black edges, red plus in the front face.
const char* const kPicture1001[] = {"16 16 4 1",        ". c #DCDEDC",      "# c #040204",
                                    "w c #FCFEFC",      "r c #FC0204",      "................",
                                    ".###########....", ".##wwwwwwwww#...", ".#w#wwwwwwwww#..",
                                    ".#ww###########.", ".#ww#wwwwwwwww#.", ".#ww#wwwwwwwww#.",
                                    ".#ww#wwwwwwwww#.", ".#ww#wwwwrwwww#.", ".#ww#wwwrrrwww#.",
                                    ".#ww#wwwwrwwww#.", ".#ww#wwwwwwwww#.", "..#w#wwwwwwwww#.",
                                    "...##wwwwwwwww#.", "....###########.", "................"};

// 1002, cubic body centred: the same cube with its hidden back edges, blue plus in the middle.
const char* const kPicture1002[] = {"16 16 4 1",        ". c #DCDEDC",      "# c #040204",
                                    "w c #FCFEFC",      "b c #0402FC",      "................",
                                    ".###########....", ".##wwwwwwww##...", ".#w#wwwwwww#w#..",
                                    ".#ww###########.", ".#ww#wwwwww#ww#.", ".#ww#wwwwww#ww#.",
                                    ".#ww#wwwbww#ww#.", ".#ww#wwbbbw#ww#.", ".#ww#wwwbww#ww#.",
                                    ".#ww#wwwwww#ww#.", ".###########ww#.", "..#w#wwwwwww#w#.",
                                    "...##wwwwwwww##.", "....###########.", "................"};

// 1003, diamond: a tilted white lozenge, black outline, two black lines crossing inside.
const char* const kPicture1003[] = {
    "16 16 3 1",        ". c #DCDEDC",      "# c #040204",      "w c #FCFEFC",
    "................", "..........#.....", "........####....", "......##w#w#....",
    "....##www#ww#...", "..##wwww#www#...", ".###wwww#wwww#..", ".#ww#####wwww#..",
    "..#wwww#####ww#.", "..#wwww#wwww###.", "...#www#wwww##..", "...#ww#www##....",
    "....#w#w##......", "....####........", ".....#..........", "................"};

// 1004, cubic: a plain oblique white cube with black edges.
const char* const kPicture1004[] = {
    "16 16 3 1",        ". c #DCDEDC",      "# c #040204",      "w c #FCFEFC",
    "................", ".###########....", ".##wwwwwwwww#...", ".#w#wwwwwwwww#..",
    ".#ww###########.", ".#ww#wwwwwwwww#.", ".#ww#wwwwwwwww#.", ".#ww#wwwwwwwww#.",
    ".#ww#wwwwwwwww#.", ".#ww#wwwwwwwww#.", ".#ww#wwwwwwwww#.", ".#ww#wwwwwwwww#.",
    "..#w#wwwwwwwww#.", "...##wwwwwwwww#.", "....###########.", "................"};

// 1005, hexagonal: pointed-top hexagon cut into six triangles, white and cyan alternating.
const char* const kPicture1005[] = {"16 16 4 1",        ". c #DCDEDC",      "# c #040204",
                                    "w c #FCFEFC",      "c c #04FEFC",      ".......#........",
                                    ".....#####......", "...##ww#cc##....", ".##wwww#cccc##..",
                                    "##wwwww#ccccc##.", "#c##www#ccc##w#.", "#ccc##w#c##www#.",
                                    "#ccccc###wwwww#.", "#ccc##w#c##www#.", "#c##www#ccc##w#.",
                                    "##wwwww#ccccc##.", ".##wwww#cccc##..", "...##ww#cc##....",
                                    ".....#####......", ".......#........", "................"};

// 1006, rhombohedral: white hexagon holding a cyan triangle from the top corner down to a black
// base.
const char* const kPicture1006[] = {"16 16 4 1",        ". c #DCDEDC",      "# c #040204",
                                    "w c #FCFEFC",      "c c #04FEFC",      ".......#........",
                                    ".....##c##......", "...##wcccw##....", ".##wwcccccww##..",
                                    "#wwwwcccccwwww#.", "#wwwcccccccwww#.", "#wwcccccccccww#.",
                                    "#wwcccccccccww#.", "#wcccccccccccw#.", "#ccccccccccccc#.",
                                    "###############.", ".##wwwwwwwww##..", "...##wwwww##....",
                                    ".....##w##......", ".......#........", "................"};

// 1007, tetragonal: a tall narrow oblique square prism, white faces, black edges.
const char* const kPicture1007[] = {
    "16 16 3 1",        ". c #DCDEDC",      "# c #040204",      "w c #FCFEFC",
    "................", "...#####........", "...##www#.......", "...#w#www#......",
    "...#ww#####.....", "...#ww#www#.....", "...#ww#www#.....", "...#ww#www#.....",
    "...#ww#www#.....", "...#ww#www#.....", "...#ww#www#.....", "...#ww#www#.....",
    "...#ww#www#.....", "....#w#www#.....", ".....##www#.....", "......#####....."};

// 1008, orthorhombic: an upright oblique box wider than the prism, white faces, black edges.
const char* const kPicture1008[] = {
    "16 16 3 1",        ". c #DCDEDC",      "# c #040204",      "w c #FCFEFC",
    "................", "..##########....", "..##wwwwwwww#...", "..#w#wwwwwwww#..",
    "..#ww##########.", "..#ww#wwwwwwww#.", "..#ww#wwwwwwww#.", "..#ww#wwwwwwww#.",
    "..#ww#wwwwwwww#.", "..#ww#wwwwwwww#.", "..#ww#wwwwwwww#.", "..#ww#wwwwwwww#.",
    "...#w#wwwwwwww#.", "....##wwwwwwww#.", ".....##########.", "................"};

// 1009, monoclinic: an elongated hexagon, flat top and bottom, pointed ends, white, black outline.
const char* const kPicture1009[] = {
    "16 16 3 1",        ". c #DCDEDC",      "# c #040204",      "w c #FCFEFC",
    "................", "................", "................", "....########....",
    "...#wwwwwwww#...", "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", ".#wwwwwwwwwwww#.",
    "#wwwwwwwwwwwwww#", ".#wwwwwwwwwwww#.", "..#wwwwwwwwww#..", "..#wwwwwwwwww#..",
    "...#wwwwwwww#...", "....########....", "................", "................"};

const char* const* const kPictures[] = {kPicture1000, kPicture1001, kPicture1002, kPicture1003,
                                        kPicture1004, kPicture1005, kPicture1006, kPicture1007,
                                        kPicture1008, kPicture1009};

} // namespace

QImage CrystalPicture(int key) {
    const int code = key - KeyCrystalPicture;
    if (code < 0 || code >= CrystalPictureCount)
        return {};
    return QImage(kPictures[code]);
}

} // namespace tessaro
