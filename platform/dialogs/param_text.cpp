/*
 * Keeps its own copies of a format's parameters and produces the finished text each time it is
 * asked for. SetData and SetParams fill params_, and GetText turns it back into format arguments,
 * so the inherited drawing shows the current values. The stored form holds the same copies, each
 * marked as number or text. ParamCount is the capacity; params_ may hold fewer.
 */
#include "platform/dialogs/param_text.h"

#include "platform/dialogs/dialogs_const.h"

const TStreamRec RParamText{otParamText, "TParamText", &TParamText::Build};

TObject* TParamText::Build(TStream& s) { return new TParamText(s); }

const TStreamRec* TParamText::GetStreamRec() const { return &RParamText; }

namespace {
// More parameters than any format can use are a damaged form.
constexpr int maxParams = 255;
// The kind byte of a stored parameter.
constexpr std::uint8_t paramNumber = 0;
constexpr std::uint8_t paramText = 1;
}  // namespace

TParamText::TParamText(const TRect& bounds, std::string_view text, int paramCount)
    : TStaticText(bounds, text), ParamCount(paramCount < 0 ? 0 : paramCount) {}

TParamText::TParamText(TStream& s) : TStaticText(s), ParamCount(s.ReadU16()) {
  // ParamCount has already been read by the initialiser; this second count says how many
  // parameters follow, and it may be smaller but not larger.
  std::uint16_t stored = s.ReadCount16(1, maxParams);
  if (ParamCount > maxParams || stored > ParamCount) {
    s.Error(stGetError, 0);
    ParamCount = 0;
    return;
  }
  for (std::uint16_t i = 0; i < stored && s.Ok(); ++i) {
    TParam p;
    std::uint8_t kind = s.ReadU8();
    if (kind == paramText) {
      p.isText = true;
      p.text = s.ReadStr();
    } else if (kind == paramNumber) {
      std::uint32_t low = s.ReadU32();
      std::uint32_t high = s.ReadU32();
      // The halves come low first, as Store writes them. The high half is widened before the
      // shift, because shifting a 32-bit value by 32 is undefined.
      p.number = static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
    } else {
      // The error ends the loop after this pass, and the empty parameter pushed below is thrown
      // away with the rest.
      s.Error(stGetError, 0);
    }
    params_.push_back(std::move(p));
  }
  // The parameters are kept all or none, so a damaged form does not show a half-filled text.
  if (!s.Ok()) params_.clear();
}

void TParamText::Store(TStream& s) const {
  TStaticText::Store(s);
  s.WriteU16(static_cast<std::uint16_t>(ParamCount));
  s.WriteU16(static_cast<std::uint16_t>(params_.size()));
  for (const TParam& p : params_) {
    if (p.isText) {
      s.WriteU8(paramText);
      s.WriteStr(p.text);
    } else {
      auto bits = static_cast<std::uint64_t>(p.number);
      s.WriteU8(paramNumber);
      s.WriteU32(static_cast<std::uint32_t>(bits));
      s.WriteU32(static_cast<std::uint32_t>(bits >> 32));
    }
  }
}

std::size_t TParamText::DataSize() {
  return static_cast<std::size_t>(ParamCount) * sizeof(TFormatArg);
}

// rec must point to ParamCount live TFormatArg objects, as they are copied as objects and not as
// raw bytes.
void TParamText::SetData(const void* rec) {
  const auto* args = static_cast<const TFormatArg*>(rec);
  SetParams(std::vector<TFormatArg>(args, args + ParamCount));
}

void TParamText::SetParams(const std::vector<TFormatArg>& args) {
  params_.clear();
  // Surplus arguments are ignored. With fewer than ParamCount the list simply stays shorter; old
  // values are not kept.
  for (std::size_t i = 0; i < args.size() && static_cast<int>(i) < ParamCount; ++i) {
    TParam p;
    p.isText = args[i].IsText();
    if (p.isText)
      p.text = std::string(args[i].Text());
    else
      p.number = args[i].Number();
    params_.push_back(std::move(p));
  }
  DrawView();
}

// The text arguments are made from the strings in params_, which stay unchanged until FormatStr
// has returned.
std::string TParamText::GetText() {
  std::vector<TFormatArg> args;
  args.reserve(params_.size());
  for (const TParam& p : params_) {
    if (p.isText)
      args.emplace_back(std::string_view(p.text));
    else
      args.emplace_back(p.number);
  }
  return FormatStr(Text, args.data(), args.size());
}
