#pragma once
// Encodes small JPEG pictures in memory for the decoder tests, through libjpeg's compressor.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace imagekit_test {

// How a picture is handed to libjpeg's compressor and stored.
struct JpegForm {
    int components;         // bytes per pixel of the rows handed over
    J_COLOR_SPACE input;    // their meaning
    J_COLOR_SPACE stored;   // the colour space of the file
    bool adobeMarker;       // whether the file carries Adobe's APP14 marker
    int restartRows;        // rows between restart markers, 0 for none
    bool fullResolution;    // every component unsampled, so that flat blocks stay exact
};

// pixels: rows top-down, form.components bytes per pixel.
inline std::string EncodeJpegAs(int width, int height, const JpegForm& form,
                                const std::vector<unsigned char>& pixels) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = form.components;
    cinfo.in_color_space = form.input;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, form.stored);
    cinfo.write_Adobe_marker = form.adobeMarker ? TRUE : FALSE;
    for (int i = 0; form.fullResolution && i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    jpeg_set_quality(&cinfo, 100, TRUE);
    cinfo.restart_in_rows = form.restartRows;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(&pixels[cinfo.next_scanline * width * form.components]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string bytes(reinterpret_cast<const char*>(out), outSize);
    std::free(out);
    return bytes;
}

// pixels: rows top-down, components bytes per pixel (1 grey, 3 red-green-blue).
inline std::string EncodeJpeg(int width, int height, int components, const std::vector<unsigned char>& pixels,
                              int restartRows = 0) {
    const bool grey = components == 1;
    const J_COLOR_SPACE input = grey ? JCS_GRAYSCALE : JCS_RGB;
    const JpegForm form = {components, input, grey ? JCS_GRAYSCALE : JCS_YCbCr, false, restartRows, false};
    return EncodeJpegAs(width, height, form, pixels);
}

// The CMYK files in use: plain inks without Adobe's marker, and Adobe's inverted inks with it,
// stored as CMYK or as YCCK.
enum class CmykFile { kPlain, kAdobe, kAdobeYcck };

// cmyk: rows top-down of cyan, magenta, yellow, black, 255 for full ink; stored inverted for the
// Adobe files, as Adobe's applications do.
inline std::string EncodeCmykJpeg(int width, int height, const std::vector<unsigned char>& cmyk, CmykFile file) {
    std::vector<unsigned char> stored = cmyk;
    if (file != CmykFile::kPlain) {
        for (unsigned char& ink : stored) {
            ink = static_cast<unsigned char>(255 - ink);
        }
    }
    const JpegForm form = {4, JCS_CMYK, file == CmykFile::kAdobeYcck ? JCS_YCCK : JCS_CMYK, file != CmykFile::kPlain,
                           0, true};
    return EncodeJpegAs(width, height, form, stored);
}

// Offset of the first marker 0xFF code in bytes, or npos.
inline std::string::size_type FindMarker(const std::string& bytes, unsigned char code) {
    for (std::string::size_type i = 0; i + 1 < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) == 0xFF &&
            static_cast<unsigned char>(bytes[i + 1]) == code) {
            return i;
        }
    }
    return std::string::npos;
}

}  // namespace imagekit_test
