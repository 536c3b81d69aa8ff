#!/usr/bin/env python3
"""Measures the levels by playing them with the playtest's bot, and prints a line a level.

    tools/balance.py [--levels 1-20] [--playtest build/release/zeppit-playtest]
    tools/balance.py --middle [--levels 1-20]

By default one run from an empty save plays the levels in turn with `win`, retrying a lost level, and prints the
attempts each took, the moves left when it was won and the virtual seconds it lasted; a range that starts past level 1
starts from a save at its first level. `--middle` plays each level from a save of its own by holding in the middle of
the field for as long as the balloon grows, again and again, and prints whether that won: from about level 8 it should
not.
"""
import argparse
import json
import subprocess
import sys

MOST_ATTEMPTS = 3
FRAMES_PER_SECOND = 60


class Game:
    """A playtest process, answering one JSON line a command."""

    def __init__(self, playtest, seed):
        self.process = subprocess.Popen([playtest, "--seed", str(seed)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def do(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the playtest ended at {command!r}")
        return json.loads(line)

    def state(self):
        return self.do("state")

    def close(self):
        self.process.stdin.close()
        return self.process.wait()


def levels_of(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def play_with_bot(args):
    game = Game(args.playtest, args.seed)
    levels = levels_of(args.levels)
    if levels[0] > 1:
        # A save that has reached the first level asked for opens on the home screen.
        game.do(f"pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {levels[0]}")
        game.do("until button PLAY 60")
        game.do("click Play")
    game.do("until phase waiting 60")
    print("level  attempts  moves-left  seconds")
    worst = 0
    for level in levels:
        state = game.state()
        if state["level"] != level:
            raise RuntimeError(f"expected level {level}, the game is at {state['level']}")
        started = state["frame"]
        attempts = 0
        while True:
            attempts += 1
            answer = game.do("win")
            if answer["ok"]:
                break
            # Which section's lock held out tells what to ease.
            print(f"       lost with the locks at {game.state()['locks']}", flush=True)
            game.do("advance")
            if attempts >= 2 * MOST_ATTEMPTS:
                raise RuntimeError(f"level {level} was lost {attempts} times: {answer.get('error')}")
        state = game.state()
        seconds = (state["frame"] - started) / FRAMES_PER_SECOND
        print(f"{level:5}  {attempts:8}  {state['moves']:10}  {seconds:7.1f}", flush=True)
        worst = max(worst, attempts)
        game.do("advance")
    faults = game.state()["faults"]
    game.close()
    print(f"most attempts: {worst}, faults: {faults}")
    return 0 if worst <= MOST_ATTEMPTS and faults == 0 else 1


def hold_in_the_middle(args, level):
    game = Game(args.playtest, args.seed)
    game.do(f"pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {level}")
    game.do("until phase waiting 60")
    game.do("tap 0.5 0.75")
    phase = "playing"
    for _ in range(200):
        game.do("hold 0.5 0.62 6")
        game.do("wait 1.5")
        phase = game.state()["phase"]
        if phase in ("won", "lost"):
            break
    state = game.state()
    game.close()
    return phase, state["moves"]


def play_in_the_middle(args):
    print("level  holding-in-the-middle  moves-left")
    for level in levels_of(args.levels):
        phase, moves = hold_in_the_middle(args, level)
        print(f"{level:5}  {phase:>21}  {moves:10}", flush=True)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", default="1-20", help="a level or a range of them, as 1-20")
    parser.add_argument("--playtest", default="build/release/zeppit-playtest")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--middle", action="store_true", help="hold in the middle instead of playing with the bot")
    args = parser.parse_args()
    return play_in_the_middle(args) if args.middle else play_with_bot(args)


if __name__ == "__main__":
    sys.exit(main())
