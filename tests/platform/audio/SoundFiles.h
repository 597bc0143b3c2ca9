/*
 * Builds WAV and Ogg Vorbis files as byte strings, so that decoder tests need no files on disk.
 * WavFile writes whatever header values it is given, even impossible ones such as zero channels,
 * which lets tests make malformed files with it. OggTone runs the whole libvorbis encoder and
 * collects the pages it produces.
 */
#pragma once
// Small sound files made in memory.

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <string>

#include "platform/base/Math.h"

namespace vuror {

inline Bytes WavFile(int encoding, int channels, int bits, const Bytes& data, int rate = 8000) {
    // Copies the lowest bytes of the value, which gives the little-endian order of RIFF on a
    // little-endian machine.
    const auto number = [](size_t value, int width) { return Bytes(reinterpret_cast<const char*>(&value), width); };
    const int blockSize = channels * bits / 8;
    const Bytes format = number(encoding, 2) + number(channels, 2) + number(rate, 4) + number(rate * blockSize, 4) +
                         number(blockSize, 2) + number(bits, 2);
    // A chunk of odd length is followed by a pad byte that its size doesn't count. A reader that
    // forgets the pad looks for the data chunk one byte too early.
    const Bytes oddChunk = "note" + number(1, 4) + "x" + '\0';
    const Bytes chunks =
        "WAVEfmt " + number(format.size(), 4) + format + oddChunk + "data" + number(data.size(), 4) + data;
    return "RIFF" + number(chunks.size(), 4) + chunks;
}

/// A mono 440 Hz tone of amplitude 0.5.
inline Bytes OggTone(int frames, int rate) {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, rate, 0.4f);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);

    Bytes file;
    const auto write = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet puts it on pages of its own, so the headers never share a
        // page with audio.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) write(header);

    float* samples = vorbis_analysis_buffer(&encoder, frames)[0];
    for (int i = 0; i < frames; ++i) samples[i] = 0.5f * std::sin(2 * kPi * 440 * i / rate);
    vorbis_analysis_wrote(&encoder, frames);
    // Writing zero samples marks the end of the stream; without it the encoder would hold back the
    // last blocks.
    vorbis_analysis_wrote(&encoder, 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1;) {
        vorbis_analysis(&block, &packet);
        write(packet);
    }

    // The info is cleared last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

}  // namespace vuror
