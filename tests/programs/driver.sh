# Every flow leans on the driver's checks, so each is seen to hold and to fail.
source "$(dirname "$0")/support.bash"

cases=$(
    cat <<'TEXT'
true  set N 5
true  set DOC {"a": {"b": [1, 2.5, "x y"]}, "inner": "{\"c\": true}"}  # a comment
true  expect N 5
false expect N 6
false expect N "5"
true  expect N != 6
true  expect N >= 5
false expect N > 5
false expect UNSET < 1
true  expect UNSET null
false expect UNSET 0
true  expect DOC /a/b/1 2.5
true  expect DOC /a/b/# 3
true  expect DOC /inner/c true
false expect DOC /a/c 1
true  expect DOC /a/b has "x y"
false expect DOC /a/b lacks 1
true  expect DOC has {"inner": {"c": true}}
false expect DOC has {"a": {"d": 1}}
false expect-change N 0
true  get N
true  expect-answer /value 5
false expect-answer /value 4
true  expect-file nothing.json null
false expect-call noSuchMethod
true  expect-no-call noSuchMethod
false host colour blue
true  open Counters
true  expect-count Label 2
true  tap Label@1
true  expect LOWER 1
false expect-shown Label@3
false expect-shown "UPPER > 1"
true  expect-shown "LOWER > 1"
false absent LOWER
false until Nothing 1
false until-gone UPPER 1
false tap Nothing
false tap 1 2 3
false wait soon
false type "open
false open Nothing
false dance
true  restart
true  expect LOWER 1
TEXT
)
cut -c7- <<<"$cases" | "$build/drive" >"$scratch/answers" 2>"$scratch/log"
(($? == 1)) || complain "failed commands did not give status 1"
diff <(paste -d' ' <(sed -E 's/^\{"ok":(true|false).*/\1/' "$scratch/answers") <(cut -c7- <<<"$cases")) \
    <(sed -E 's/ +/ /' <<<"$cases") || complain "wrong answers; the log: $(tail "$scratch/log")"

answers=$(printf 'dance\nwait 0\n' | "$build/drive" --strict 2>/dev/null)
[[ $answers != *true* ]] || complain "a strict run went on after a failure"
printf 'open Picture nothing.png\n' | "$build/drive" --strict 2>/dev/null | grep 'missing:.*nothing.png' >"$scratch/missing"
[[ -s $scratch/missing ]] || complain "a strict run passed though a picture was missing"

for run in 1 2; do
    printf 'wait 8\nmonkey 60\ndump\ncalls\ntree\n' | "$build/drive" --seed 7 >"$scratch/run$run" 2>"$scratch/log" ||
        complain "the monkey failed: $(tail "$scratch/log")"
done
cmp "$scratch/run1" "$scratch/run2" || complain "the same options and script gave different runs"
