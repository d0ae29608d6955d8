#pragma once

// The fixed keys of the writer keyboard: the feature key names the feature
// wherever one is carried (an action, the action performed, the onboarding
// request); the widget key names its single widget (its key in an answer's
// widgets and the widget key of its messages). Both hold the same text.
// Also the error of the keyboard's local road.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace velk {

inline constexpr std::string_view WRITER_KEYBOARD_FEATURE_KEY = "writer_keyboard";
inline constexpr std::string_view WRITER_KEYBOARD_WIDGET_KEY = "writer_keyboard";

struct WriterKeyboardConstants {
  static constexpr std::string_view featureKey = WRITER_KEYBOARD_FEATURE_KEY;
  static constexpr std::string_view widgetKey = WRITER_KEYBOARD_WIDGET_KEY;
};

namespace detail {

// The writer keyboard's errors carry a case and a text, nothing more: the
// text is the whole description, with no prefix.
class WriterKeyboardErrorText : public std::exception {
 public:
  const std::string& detail() const noexcept { return detail_; }
  const char* what() const noexcept override { return detail_.c_str(); }

 protected:
  explicit WriterKeyboardErrorText(std::string detail) : detail_(std::move(detail)) {}

 private:
  std::string detail_;
};

}  // namespace detail

// The error of the keyboard's parse functions and mappers; equal when the
// case and the text are.
class WriterKeyboardMapperError : public detail::WriterKeyboardErrorText {
 public:
  enum class Kind {
    unexpectedWidgetState,
    unexpectedWidgetKey,
    jsonParseError,
    missingParamTree,
    missingRequiredAssetIds,
  };

  static WriterKeyboardMapperError unexpectedWidgetState(std::string detail) {
    return {Kind::unexpectedWidgetState, std::move(detail)};
  }
  static WriterKeyboardMapperError unexpectedWidgetKey(std::string detail) {
    return {Kind::unexpectedWidgetKey, std::move(detail)};
  }
  static WriterKeyboardMapperError jsonParseError(std::string detail) {
    return {Kind::jsonParseError, std::move(detail)};
  }
  static WriterKeyboardMapperError missingParamTree(std::string detail) {
    return {Kind::missingParamTree, std::move(detail)};
  }
  static WriterKeyboardMapperError missingRequiredAssetIds(std::string detail) {
    return {Kind::missingRequiredAssetIds, std::move(detail)};
  }

  Kind kind() const noexcept { return kind_; }
  bool operator==(const WriterKeyboardMapperError& other) const {
    return kind_ == other.kind_ && detail() == other.detail();
  }

 private:
  WriterKeyboardMapperError(Kind kind, std::string detail) : WriterKeyboardErrorText(std::move(detail)), kind_(kind) {}

  Kind kind_;
};

}  // namespace velk
