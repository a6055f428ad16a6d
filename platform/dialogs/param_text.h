#pragma once
// TParamText: static text whose Text is a FormatStr format, filled from ParamCount
// parameters. The parameters are copied in by SetParams or SetData; texts are copied, so
// the caller's strings need not outlive the call.
#include <string>
#include <vector>

#include "platform/core/format_str.h"
#include "platform/dialogs/static_text.h"

class TParamText : public TStaticText {
 public:
  TParamText(const TRect& bounds, std::string_view text, int paramCount);
  // The static text form, ParamCount, and the parameters given so far (copies).
  explicit TParamText(TStream& s);

  int ParamCount;

  // The data record: ParamCount TFormatArg values, read by SetData; GetData leaves the
  // record as it is.
  std::size_t DataSize() override;
  void SetData(const void* rec) override;
  // Copies at most ParamCount arguments and redraws.
  void SetParams(const std::vector<TFormatArg>& args);
  // FormatStr(Text, parameters).
  std::string GetText() override;

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  struct TParam {
    bool isText = false;
    std::int64_t number = 0;
    std::string text;
  };
  std::vector<TParam> params_;
};

extern const TStreamRec RParamText;
