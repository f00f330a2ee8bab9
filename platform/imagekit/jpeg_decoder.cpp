#include "platform/imagekit/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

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

// The decode proper. libjpeg may jump out of any call here, so this frame holds nothing that
// needs destroying.
bool ReadPicture(j_decompress_ptr cinfo, CImageBuffer* image) {
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) {
        return false;
    }
    const bool grey = cinfo->jpeg_color_space == JCS_GRAYSCALE;
    const int bpp = grey ? 8 : 24;
    cinfo->out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Checked before decompression starts: a progressive picture is buffered whole by libjpeg.
    if (!CImageBuffer::Fits(cinfo->image_width, cinfo->image_height, bpp)) {
        return false;
    }
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != (grey ? 1 : 3) ||
        !image->Allocate(static_cast<int>(cinfo->output_width), static_cast<int>(cinfo->output_height), bpp,
                         grey ? 256 : 0)) {
        return false;
    }
    if (grey) {
        FillGreyPalette(image);
    }
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = image->Row(static_cast<int>(cinfo->output_scanline));
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) {
            return false;
        }
        if (!grey) {
            SwapRedAndBlue(row, image->Width());
        }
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
