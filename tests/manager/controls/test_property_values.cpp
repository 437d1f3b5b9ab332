// Values of the generic tags: text forms, parsing, options and storage.
#include <gtest/gtest.h>

#include <string>

#include "PropertyValue.h"
#include "ValueTypes.h"

namespace {

// Tags numbered as a control's construction numbers them, and a registry for option values.
class ValueTest : public ::testing::Test {
 protected:
  // The tag numbers are shared by the whole program, so they are set from 0 before each test. A
  // test that renumbers them cannot upset the next one.
  void SetUp() override {
    generic.Register(0);
    PropertyValue::OwnerHooks hooks;
    // The registry is a static local, built on the first call, so values created through the hook
    // do not depend on the life of the fixture.
    hooks.createValue = [](PropertiesCtrl*, int id, int tag, void* bound) {
      static GenericValueType registry;
      return registry.Create(id, tag, bound);
    };
    PropertyValue::SetOwnerHooks(hooks);
  }
  // The hooks are static too. Putting back empty ones keeps this lambda from serving tests outside
  // the fixture.
  void TearDown() override { PropertyValue::SetOwnerHooks(PropertyValue::OwnerHooks()); }

  static std::string Text(const PropertyValue& v) {
    CString t;
    v.GetText(&t);
    return t.GetString();
  }

  GenericValueType generic;
};

// Pairs a variable with a value that reads and writes it in place. The value keeps a pointer to
// `var`, so a Bound must stay where it was built. `var` is declared first and so outlives the
// value, and the false passed to SetStorage leaves its ownership here.
template <class T>
struct Bound {
  T var;
  PropertyValue value;
  Bound(int tag, T initial) : var(initial), value(1, tag) { value.SetStorage(&var, false); }
};

}  // namespace

TEST_F(ValueTest, NumbersReadAndWriteTheBoundVariable) {
  Bound<int> i(TagInt, -5);
  EXPECT_EQ(Text(i.value), "-5");
  i.value.StoreText("007");
  EXPECT_EQ(i.var, 7);
  EXPECT_EQ(Text(i.value), "7");
  i.value.StoreText("x12");  // a failed scan leaves the variable
  EXPECT_EQ(i.var, 7);
  i.value.StoreText("");  // empty text is 0
  EXPECT_EQ(i.var, 0);

  Bound<double> d(TagDouble, 1.0);
  EXPECT_EQ(Text(d.value), "1.00");  // always two decimals
  // The variable keeps the full number and only the text is rounded: 2.345 is stored, then shown
  // as 2.35.
  d.value.StoreText("2.345");
  EXPECT_DOUBLE_EQ(d.var, 2.345);
  EXPECT_EQ(Text(d.value), "2.35");
  Bound<float> f(TagFloat, 0.5f);
  EXPECT_EQ(Text(f.value), "0.50");
  Bound<short> s(TagShort, -3);
  s.value.StoreText("-32768");
  EXPECT_EQ(s.var, -32768);
  Bound<unsigned short> us(TagUShort, 65535);
  EXPECT_EQ(Text(us.value), "65535");
  Bound<unsigned> u(TagUInt, 4000000000u);
  EXPECT_EQ(Text(u.value), "4000000000");
  Bound<unsigned char> c(TagChar, 'A');
  EXPECT_EQ(Text(c.value), "A");
  // A character takes just the first letter of the text. Empty text stores 0, which in turn shows
  // as empty text.
  c.value.StoreText("zq");
  EXPECT_EQ(c.var, 'z');
  c.value.StoreText("");
  EXPECT_EQ(c.var, 0);
  EXPECT_EQ(Text(c.value), "");
}

TEST_F(ValueTest, StringsAreAssigned) {
  Bound<CString> cs(TagCString, "a");
  cs.value.StoreText("hello");
  EXPECT_STREQ(cs.var, "hello");
  Bound<std::string> ss(TagStdString, "b");
  ss.value.StoreText("world");
  EXPECT_EQ(ss.var, "world");
  EXPECT_EQ(Text(ss.value), "world");
}

TEST_F(ValueTest, BoolsUseTheirTwoDefaultOptionsUntilReplaced) {
  Bound<bool> b(TagBool, true);
  EXPECT_EQ(b.value.GetOptionCount(), 2);
  EXPECT_EQ(Text(b.value), "True");
  b.value.StoreText("False");
  EXPECT_FALSE(b.var);
  b.value.StoreText("yes");  // no option has that text
  EXPECT_FALSE(b.var);
  b.value.StoreText("True");
  EXPECT_TRUE(b.var);

  CString off("Off"), on("On");
  b.value.AddOptionValue(TagCString, &off);
  b.value.AddOptionValue(TagCString, &on);
  // The first added option drops the default pair, so two additions give two options and not four.
  EXPECT_EQ(b.value.GetOptionCount(), 2);
  // The bool picks its option by position: false is the first, true the second, so "On" shows
  // without a new store.
  EXPECT_EQ(Text(b.value), "On");
  b.value.StoreText("Off");
  EXPECT_FALSE(b.var);
  EXPECT_EQ(b.value.GetOption(0)->GetID(), 2);  // ids count from 2 on a bool without options
  EXPECT_EQ(b.value.GetOption(1)->GetID(), 1);
}

TEST_F(ValueTest, IntOptionsShowByIndexAndAnIndexPastThemRaisesButNeverWhenShown) {
  Bound<int> i(TagInt, 1);
  i.value.AddOption("Low", 10);
  i.value.AddOption("High", 20);
  // The variable holds a position, not the option's own number: 1 selects the second entry, and
  // storing "Low" below gives 0 rather than 10.
  EXPECT_EQ(Text(i.value), "High");
  i.value.StoreText("Low");
  EXPECT_EQ(i.var, 0);
  i.value.StoreText("Middle");
  EXPECT_EQ(i.var, 0);
  i.var = 5;
  bool raised = false;
  try {
    CString t;
    i.value.GetText(&t);
  } catch (CException* e) {
    raised = dynamic_cast<CInvalidArgException*>(e) != nullptr;
    // MFC throws its exceptions by pointer, so the handler must release the object, after the type
    // check has used it.
    e->Delete();
  }
  EXPECT_TRUE(raised);
  EXPECT_STREQ(i.value.DisplayText(), "");  // what painting and joining use
}

TEST_F(ValueTest, NamedOptionsMapNamesToValues) {
  Bound<int> o(TagOption, 30);
  o.value.AddOption("b-thirty", 30);
  o.value.AddOption("a-thirty", 30);  // name order decides which name shows
  o.value.AddOption("ten", 10);
  int matched = -1;
  CString t;
  o.value.GetText(&t, &matched);
  EXPECT_STREQ(t, "a-thirty");
  EXPECT_EQ(matched, 30);
  o.value.StoreText("ten");
  EXPECT_EQ(o.var, 10);
  o.value.StoreText("eleven");
  EXPECT_EQ(o.var, 10);
  // Unlike the indexed options of an int, a number that matches no named option gives empty text
  // and raises nothing.
  o.var = 99;
  EXPECT_EQ(Text(o.value), "");
}

TEST_F(ValueTest, OwnStorageStartsZeroedAndSurvivesARenumbering) {
  // With no variable passed in, the value allocates its own and must free it when deleted.
  PropertyValue* v = generic.Create(3, TagDouble, nullptr);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->OwnsStorage());
  EXPECT_EQ(Text(*v), "0.00");
  // A later control renumbers every tag; the value still frees what it allocated.
  generic.Register(17);
  delete v;
  // Back to numbering from 0, so that the two Create calls below test the bounds against the usual
  // tags.
  generic.Register(0);
  EXPECT_EQ(generic.Create(1, TagOption + 1, nullptr), nullptr);  // past the generic tags
  PropertyValue* negative = generic.Create(1, -4, nullptr);       // no lower bound
  ASSERT_NE(negative, nullptr);
  delete negative;
}
