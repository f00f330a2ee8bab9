#pragma once
// The models' textures, drawn from a few colours and patterns: 24-bit images in which each part of
// a model has its own band of rows. Rows are counted as the map samples them: v = 0 is the first
// row of the image in memory (the first row its bitmap file stores).
#include "landmarkbuilder/prism_geometry.h"
#include "raster/dib.h"

namespace landmarkbuilder {

// A building texture: a facade of window rows and columns above a roof band.
struct FacadeTexture {
    int width;
    int height;
    // Rows of the facade band; the roof band takes the rest.
    int facadeRows;
    int windowColumns;
    int floors;
    unsigned int wallColour;
    unsigned int glassColour;
    unsigned int roofColour;
};

// The car's texture: paint, glass and tyre bands from top to bottom.
struct CarTexture {
    int width;
    int height;
    int paintRows;
    int glassRows;
    unsigned int paintColour;
    unsigned int glassColour;
    unsigned int tyreColour;
};

// The textures of the default models.
extern const FacadeTexture kOfficeFacade;
extern const FacadeTexture kTowerFacade;
extern const CarTexture kCarPaint;

// The bands of the textures, in texture coordinates.
TexelRect FacadeBand(const FacadeTexture& texture);
TexelRect RoofBand(const FacadeTexture& texture);
TexelRect PaintBand(const CarTexture& texture);
TexelRect GlassBand(const CarTexture& texture);
TexelRect TyreBand(const CarTexture& texture);

// Draw into image (initialised, or holding an image, which is released first); 0 when the image cannot be
// made (a size below 1 or bands that do not fit the height).
int DrawFacadeTexture(const FacadeTexture& texture, M_DIB* image);
int DrawCarTexture(const CarTexture& texture, M_DIB* image);

}  // namespace landmarkbuilder
