/*
 * Feeds float samples through libvorbis and collects the resulting Ogg pages in a string. Data
 * moves from the analysis buffer to blocks, to packets, to pages, and each stage is drained before
 * more samples go in. The setup calls build on one another, so the cleanup runs in the reverse
 * order.
 */
#include "OggWriter.h"

#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace Engine::Synth
{
namespace
{
void Append(std::string& out, const ogg_page& page)
{
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}
} // namespace

std::string OggWriter::EncodeStereo(std::span<const float> interleaved, std::uint32_t serial, float quality)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, 48000, quality) != 0)
    {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "zarnith_synth");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // Masking the top bit keeps the serial non-negative as an int.
    ogg_stream_init(&stream, static_cast<int>(serial & 0x7FFFFFFF));

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing closes the header pages even when partly filled, because Vorbis audio must start on
    // a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0)
        Append(out, page);

    const std::size_t frames = interleaved.size() / 2;
    constexpr std::size_t kBlock = 4096;
    std::size_t done = 0;
    bool ended = false;
    while (!ended)
    {
        const std::size_t count = std::min(kBlock, frames - done);
        // Writing zero samples tells the encoder that the input is over, so it releases its last
        // blocks and marks the end of the stream. Empty input comes here at once.
        if (count == 0)
            vorbis_analysis_wrote(&dsp, 0);
        else
        {
            // The encoder wants one array per channel, so the interleaved pairs are split here.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i)
            {
                buffer[0][i] = interleaved[2 * (done + i)];
                buffer[1][i] = interleaved[2 * (done + i) + 1];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        // The encoder needs some samples of lookahead, so a round may yield no block, or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1)
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                {
                    Append(out, page);
                    if (ogg_page_eos(&page))
                        ended = true;
                }
            }
        }
        if (count == 0)
            ended = true;
    }
    // Pageout holds back partly filled pages; whatever remains goes out here.
    while (ogg_stream_flush(&stream, &page) != 0)
        Append(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
} // namespace Engine::Synth
