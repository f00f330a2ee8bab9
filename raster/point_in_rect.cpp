/*
 * Closed-interval test: a rectangle of zero width still contains the points on its line.
 */
#include "raster/point_in_rect.h"

int IsPointInRect(const tagRECT* rect, tagPOINT point) {
    return rect->left <= point.x && point.x <= rect->right && rect->top <= point.y && point.y <= rect->bottom;
}
