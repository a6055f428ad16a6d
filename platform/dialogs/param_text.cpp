#include "platform/dialogs/param_text.h"

#include "platform/dialogs/dialogs_const.h"

const TStreamRec RParamText{otParamText, "TParamText", &TParamText::Build};

TObject* TParamText::Build(TStream& s) { return new TParamText(s); }

const TStreamRec* TParamText::GetStreamRec() const { return &RParamText; }

namespace {
// More parameters than any format can use are a damaged form.
constexpr int maxParams = 255;
}  // namespace

TParamText::TParamText(const TRect& bounds, std::string_view text, int paramCount)
    : TStaticText(bounds, text), ParamCount(paramCount < 0 ? 0 : paramCount) {}

TParamText::TParamText(TStream& s) : TStaticText(s), ParamCount(s.ReadU16()) {
  if (ParamCount > maxParams) {
    s.Error(stGetError, 0);
    ParamCount = 0;
  }
}

void TParamText::Store(TStream& s) const {
  TStaticText::Store(s);
  s.WriteU16(static_cast<std::uint16_t>(ParamCount));
}

std::size_t TParamText::DataSize() {
  return static_cast<std::size_t>(ParamCount) * sizeof(FormatArg);
}

void TParamText::SetData(const void* rec) {
  const auto* args = static_cast<const FormatArg*>(rec);
  SetParams(std::vector<FormatArg>(args, args + ParamCount));
}

void TParamText::SetParams(const std::vector<FormatArg>& args) {
  params_.clear();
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

std::string TParamText::GetText() {
  std::vector<FormatArg> args;
  args.reserve(params_.size());
  for (const TParam& p : params_) {
    if (p.isText)
      args.emplace_back(std::string_view(p.text));
    else
      args.emplace_back(p.number);
  }
  return FormatStr(Text, args.data(), args.size());
}
