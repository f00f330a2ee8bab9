#include "platform/imagekit/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include "platform/imagekit/cmyk_rows.h"
#include "platform/imagekit/image_buffer.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace {

// The standard error manager with its exit turned into a jump back to the decoding call, so that
// a damaged stream ends the decode instead of the process.
struct JumpingErrorManager {
    jpeg_error_mgr standard;
    jmp_buf back;
};

void JumpBack(j_common_ptr cinfo) {
    longjmp(reinterpret_cast<JumpingErrorManager*>(cinfo->err)->back, 1);
}

// Warnings of damaged data are not printed: the decode carries on as libjpeg decides.
void KeepQuiet(j_common_ptr) {}

// Data source over a block of memory held by the caller.
void InitSource(j_decompress_ptr) {}

// Called only when the data has run out: the stream is ended with a fake end-of-image marker,
// so that libjpeg fills what is missing and finishes.
boolean FillInputBuffer(j_decompress_ptr cinfo) {
    static const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};
    WARNMS(cinfo, JWRN_JPEG_EOF);
    cinfo->src->next_input_byte = kEndOfImage;
    cinfo->src->bytes_in_buffer = sizeof(kEndOfImage);
    return TRUE;
}

void SkipInputData(j_decompress_ptr cinfo, long count) {
    if (count <= 0) {
        return;
    }
    jpeg_source_mgr* src = cinfo->src;
    if (static_cast<unsigned long>(count) >= src->bytes_in_buffer) {
        FillInputBuffer(cinfo);
        return;
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= static_cast<size_t>(count);
}

void TermSource(j_decompress_ptr) {}

void AttachMemorySource(j_decompress_ptr cinfo, jpeg_source_mgr* src, const uint8_t* data, size_t size) {
    src->init_source = InitSource;
    src->fill_input_buffer = FillInputBuffer;
    src->skip_input_data = SkipInputData;
    src->resync_to_restart = jpeg_resync_to_restart;
    src->term_source = TermSource;
    src->next_input_byte = data;
    src->bytes_in_buffer = size;
    cinfo->src = src;
}

void FillGreyPalette(CImageBuffer* image) {
    uint8_t* entry = image->Palette();
    for (int level = 0; level < 256; ++level, entry += 4) {
        entry[0] = entry[1] = entry[2] = static_cast<uint8_t>(level);
    }
}

void SwapRedAndBlue(uint8_t* row, int width) {
    for (int x = 0; x < width; ++x, row += 3) {
        const uint8_t red = row[0];
        row[0] = row[2];
        row[2] = red;
    }
}

// What libjpeg is asked to give for the stored colour space, and the depth kept: grey as 8-bit
// indices, CMYK (and YCCK, which libjpeg turns into CMYK) converted to 24 bits, everything else
// through libjpeg's RGB.
struct JpegOutput {
    J_COLOR_SPACE space;
    int components;
    int bpp;
};

JpegOutput OutputFor(J_COLOR_SPACE stored) {
    switch (stored) {
        case JCS_GRAYSCALE:
            return {JCS_GRAYSCALE, 1, 8};
        case JCS_CMYK:
        case JCS_YCCK:
            return {JCS_CMYK, 4, 24};
        default:
            return {JCS_RGB, 3, 24};
    }
}

// Reads every scanline into the image. CMYK lines pass through a line of libjpeg's own pool,
// which it frees with the decompressor on every path; an Adobe marker tells inverted inks.
bool ReadRows(j_decompress_ptr cinfo, const JpegOutput& output, CImageBuffer* image) {
    const int width = image->Width();
    JSAMPARRAY cmykLine = nullptr;
    if (output.space == JCS_CMYK) {
        cmykLine = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                               static_cast<JDIMENSION>(width) * 4, 1);
    }
    while (cinfo->output_scanline < cinfo->output_height) {
        uint8_t* row = image->Row(static_cast<int>(cinfo->output_scanline));
        JSAMPROW line = cmykLine != nullptr ? cmykLine[0] : row;
        if (jpeg_read_scanlines(cinfo, &line, 1) != 1) {
            return false;
        }
        if (cmykLine != nullptr) {
            CmykRowToBgr(line, width, cinfo->saw_Adobe_marker, row);
        } else if (output.space == JCS_RGB) {
            SwapRedAndBlue(row, width);
        }
    }
    return true;
}

// The decode proper. libjpeg may jump out of any call here, so this frame holds nothing that
// needs destroying.
bool ReadPicture(j_decompress_ptr cinfo, CImageBuffer* image) {
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) {
        return false;
    }
    const JpegOutput output = OutputFor(cinfo->jpeg_color_space);
    const bool grey = output.space == JCS_GRAYSCALE;
    cinfo->out_color_space = output.space;
    // Checked before decompression starts: a progressive picture is buffered whole by libjpeg.
    if (!CImageBuffer::Fits(cinfo->image_width, cinfo->image_height, static_cast<unsigned int>(output.bpp))) {
        return false;
    }
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != output.components ||
        !image->Allocate(static_cast<int>(cinfo->output_width), static_cast<int>(cinfo->output_height),
                         output.bpp, grey ? 256 : 0)) {
        return false;
    }
    if (grey) {
        FillGreyPalette(image);
    }
    if (!ReadRows(cinfo, output, image)) {
        return false;
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, CImageBuffer* image) {
    if (!data || size == 0) {
        return false;
    }
    jpeg_decompress_struct cinfo;
    JumpingErrorManager errors;
    jpeg_source_mgr source;
    cinfo.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = JumpBack;
    errors.standard.output_message = KeepQuiet;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&cinfo);
        image->Clear();
        return false;
    }
    jpeg_create_decompress(&cinfo);
    AttachMemorySource(&cinfo, &source, data, size);
    const bool decoded = ReadPicture(&cinfo, image);
    jpeg_destroy_decompress(&cinfo);
    return decoded;
}
