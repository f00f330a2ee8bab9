#pragma once
// CLineIntersection: the view geometry of the tilted map: the projection of map points and the
// trimming of map geometry to the visible ground. One object, owned by the core data, serves every
// painter of a frame. It projects nothing yet.
class CLineIntersection {};
