#!/usr/bin/env python3
"""The live feed's pages in a real headless Chromium, fed a document of every
state a game can be in: no game yet, a frame in play (either player at the
table, on a red, on a colour, on a colour of the clearance), a free ball and
Play Again open, snookers required, two misses in a row, a frame won, a
level frame, the game won, names of 255 characters and names in other
scripts. The documents are the ones in tests/feed/documents, each held to
the feed's schema by tst_schema: documents the feed may send. A stand-in for
the feed serves the built pages and sends each document over their own
WebSocket, as the program sends a change; a stand-in for a venue's broker
hands each to the venue's board as the state table 1 publishes.

The scoring pad is read as the board is, and by its buttons too: which are
shown, which of those can be pressed and which are disabled, the dialog it
has open, and on two documents its Change Scores dialog, pressed; its End
of Frame, closed while the frame is over, must come back.

Once a page has shown a document, what it shows is read as a viewer sees it
and compared with what is written below: the text of every element shown
(none hidden is read), which name is marked as at the table, the colour of
the ball on, any tooltip that is not the text it belongs to, what is cut
short and whether the page scrolls sideways, and any error of the page's
script. A field that a page reads under a name the feed does not send shows
as "undefined", "NaN" or a blank where a figure belongs, and fails here.

The board is read as on a television (1280 by 720) and as on a phone (390 by
844), the overlay as a stream's 1280 by 720 source, the venue's board as on
a television, the pad as on a phone and on a tablet (1024 by 768). The clock
is fixed, so that the frame's running time reads the same on every run.

Usage: feed_pages_every_state.py PAGES_FOLDER DOCUMENTS_FOLDER
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from broker_stand_in import BrokerStandIn
from devtools import Browser
from feed_stand_in import FeedStandIn

ANN = 'Ann Carter'
BEA = 'Bea Lindqvist'
LONG_LATIN = ('Bea ' * 64)[:255]
LONG_CJK = '\u9f8d' * 255
GREEK = 'Chloe\u0308 \u03a0\u03b1\u03c0\u03b1\u03b4\u03ac\u03ba\u03b7'
ARABIC = '\u0644\u064a\u0644\u0649 \u062d\u062f\u0627\u062f'
HEBREW = '\u05d3\u05d5\u05d3 \u05dc\u05d5\u05d9'
# A name with a right-to-left override typed into it, which reverses the
# rest of the name and must reach nothing beyond it.
OVERRIDE = 'Jon \u202eLiu'
OVERRIDE_AS_READ = 'Jon uiL'
# Two minutes and five seconds after the documents' frames began.
CLOCK = '2026-12-12T19:42:10.000Z'
RUNNING = '2 min 05 s'
TWO_MISSES = ': 2 misses \u2014 a third loses the frame'
# The ball on as painted: a red, a yellow, or the six colours in one.
RED = 'rgb(212, 32, 39)'
YELLOW = 'rgb(246, 210, 13)'
SIX_COLOURS = 'six colours'

# The venue's board shows a card for table 1, which publishes each document
# as its state: the card names the table, and its frames their tooltip.
CARD = {'tablename': '1', 'frames1 title': 'Frames won', 'frames2 title': 'Frames won'}

# The scoring pad's buttons of play, in the order they stand.
PAD_PLAY = ['pot-red', 'pot-yellow', 'pot-green', 'pot-brown', 'pot-blue', 'pot-pink', 'pot-black',
            'freeball', 'endofbreak', 'foul', 'undo', 'redo', 'playagain', 'scores', 'endframe']
# In play with no foul just made: no free ball, and no Play Again.
IN_PLAY = [button for button in PAD_PLAY if button not in ('freeball', 'playagain')]
# While the frame is over, only steps back and forth.
STEPS_BACK = ['undo', 'redo']
WHY_NO_GAME = 'Nothing to score until a game is set up at the scoreboard'
WHY_FRAME_OVER = 'The frame is over: answer End of Frame to play on'
WHY_GAME_OVER = 'The game is over: Undo takes back its end; a new game is set up at the scoreboard'


def pad_buttons(enabled, *dialog):
    """The pad's buttons as seen: of its buttons of play those enabled, then
    the buttons of the dialog open, can be pressed; the others show
    disabled."""
    pressable = [button for button in PAD_PLAY if button in enabled] + list(dialog)
    disabled = [button for button in PAD_PLAY if button not in enabled]
    return {key: ' '.join(ids) for key, ids in (('buttons', pressable), ('disabled', disabled)) if ids}


# What each page shows of each document, in the order they are sent: the
# text of each element shown, by its id (or, on a venue's card, its class),
# and the value of each entry; "at the table", the name shown in the colour
# of the player at the table; "ball", the ball on's colour; "buttons" and
# "disabled", the buttons shown that can be pressed and those that cannot,
# by their ids; "dialog", the dialog open. "cut short" lists what gives way,
# by view, where anything does. "pad scores" is what the pad's Change
# Scores dialog shows once pressed.
EXPECTED = {
    'no-game.json': {
        'pad': {'nogame': 'No game yet', 'why': WHY_NO_GAME, **pad_buttons([])},
        'board': {'nogame': 'No game yet'},
        'overlay': {},
        'venue': {**CARD, 'resultwords': 'No game yet'},
    },
    'playing.json': {
        'pad': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '16', 'p2score': '7', 'p1frames': 'Frames 1',
            'p2frames': 'Frames 0', 'bestof': 'Best of 5', 'framenumber': 'Frame 2', 'break': 'Break 16',
            'ballon': 'On: Red', 'redsleft': '12 reds left', 'remaining': '123 remaining', 'at the table': 'p1name',
            **pad_buttons(IN_PLAY),
        },
        # Change Scores offers the scores and the reds left.
        'pad scores': {
            'score1label': ANN, 'score2label': BEA, 'score1': '16', 'score2': '7', 'reds': '12',
            'buttons': 'scoresok scorescancel',
        },
        'board': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '16', 'p2score': '7',
            'p1high': 'Highest break 16', 'p2high': 'Highest break 8', 'frames': '1 \u2013 0', 'bestof': 'Best of 5',
            'break': '16', 'ballon': 'Red', 'ball': RED, 'remaining': '123 remaining',
            'frame': f'Frame 2 \u00b7 {RUNNING}', 'at the table': 'p1name',
        },
        'overlay': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '16', 'p2score': '7', 'p1frames': '1', 'bestof': '(5)',
            'p2frames': '0', 'break': '16', 'ballon': 'Red', 'ball': RED, 'at the table': 'p1name',
            'tab at': 'left',
        },
        'venue': {
            **CARD, 'name1': ANN, 'frames1': '1', 'score1': '16', 'name2': BEA, 'frames2': '0', 'score2': '7',
            'bestof': 'Best of 5', 'play': 'Break 16', 'time': f'Frame 2 \u00b7 {RUNNING}', 'at the table': 'name1',
        },
    },
    'player-2-on-a-colour.json': {
        'pad': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '0', 'p2score': '8', 'p1frames': 'Frames 1',
            'p2frames': 'Frames 0', 'bestof': 'Best of 5', 'framenumber': 'Frame 2', 'break': 'Break 8',
            'ballon': 'On: Colour', 'redsleft': '13 reds left', 'remaining': '138 remaining', 'at the table': 'p2name',
            **pad_buttons(IN_PLAY),
        },
        'board': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '0', 'p2score': '8',
            'p1high': 'Highest break 9', 'p2high': 'Highest break 8', 'frames': '1 \u2013 0', 'bestof': 'Best of 5',
            'break': '8', 'ballon': 'Colour', 'ball': SIX_COLOURS, 'remaining': '138 remaining',
            'frame': f'Frame 2 \u00b7 {RUNNING}', 'at the table': 'p2name',
        },
        'overlay': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '0', 'p2score': '8', 'p1frames': '1', 'bestof': '(5)',
            'p2frames': '0', 'break': '8', 'ballon': 'Colour', 'ball': SIX_COLOURS, 'at the table': 'p2name',
            'tab at': 'right',
        },
        'venue': {
            **CARD, 'name1': ANN, 'frames1': '1', 'score1': '0', 'name2': BEA, 'frames2': '0', 'score2': '8',
            'bestof': 'Best of 5', 'play': 'Break 8', 'time': f'Frame 2 \u00b7 {RUNNING}', 'at the table': 'name2',
        },
    },
    'free-ball-and-play-again.json': {
        'pad': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '12', 'p2score': '0', 'p1frames': 'Frames 0',
            'p2frames': 'Frames 0', 'bestof': 'Best of 5', 'framenumber': 'Frame 1', 'break': 'Break 0',
            'ballon': 'On: Red', 'redsleft': '14 reds left', 'remaining': '139 remaining', 'at the table': 'p1name',
            **pad_buttons(PAD_PLAY),
        },
        'board': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '12', 'p2score': '0',
            'p1high': 'Highest break 8', 'p2high': 'Highest break 0', 'frames': '0 \u2013 0', 'bestof': 'Best of 5',
            'break': '0', 'ballon': 'Red', 'ball': RED, 'remaining': '139 remaining',
            'frame': f'Frame 1 \u00b7 {RUNNING}', 'at the table': 'p1name',
        },
        'overlay': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '12', 'p2score': '0', 'p1frames': '0', 'bestof': '(5)',
            'p2frames': '0', 'break': '0', 'ballon': 'Red', 'ball': RED, 'at the table': 'p1name',
            'tab at': 'left',
        },
        'venue': {
            **CARD, 'name1': ANN, 'frames1': '0', 'score1': '12', 'name2': BEA, 'frames2': '0', 'score2': '0',
            'bestof': 'Best of 5', 'play': 'Break 0', 'time': f'Frame 1 \u00b7 {RUNNING}', 'at the table': 'name1',
        },
    },
    'snookers-required.json': {
        # No reds left: none shown, and none to change.
        'pad': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '10', 'p2score': '60', 'p1frames': 'Frames 0',
            'p2frames': 'Frames 0', 'bestof': 'Best of 5', 'framenumber': 'Frame 1', 'break': 'Break 0',
            'ballon': 'On: Yellow', 'remaining': '27 remaining', 'snookers': 'Snookers required: 6',
            'at the table': 'p1name', **pad_buttons(IN_PLAY),
        },
        'pad scores': {
            'score1label': ANN, 'score2label': BEA, 'score1': '10', 'score2': '60', 'buttons': 'scoresok scorescancel',
        },
        'board': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '10', 'p2score': '60',
            'p1high': 'Highest break 0', 'p2high': 'Highest break 0', 'frames': '0 \u2013 0', 'bestof': 'Best of 5',
            'break': '0', 'ballon': 'Yellow', 'ball': YELLOW, 'remaining': '27 remaining',
            'snookers': 'Snookers required: 6', 'frame': f'Frame 1 \u00b7 {RUNNING}', 'at the table': 'p1name',
        },
        'overlay': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '10', 'p2score': '60', 'p1frames': '0', 'bestof': '(5)',
            'p2frames': '0', 'break': '0', 'ballon': 'Yellow', 'ball': YELLOW, 'at the table': 'p1name',
            'tab at': 'left',
        },
        'venue': {
            **CARD, 'name1': ANN, 'frames1': '0', 'score1': '10', 'name2': BEA, 'frames2': '0', 'score2': '60',
            'bestof': 'Best of 5', 'play': 'Break 0', 'time': f'Frame 1 \u00b7 {RUNNING}', 'at the table': 'name1',
        },
    },
    'misses.json': {
        'pad': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '16', 'p2score': '1', 'p1frames': 'Frames 0',
            'p2frames': 'Frames 0', 'bestof': 'Best of 5', 'framenumber': 'Frame 1', 'break': 'Break 0',
            'ballon': 'On: Red', 'redsleft': '13 reds left', 'remaining': '131 remaining', 'misseswho': BEA,
            'misseswords': TWO_MISSES, 'at the table': 'p1name', **pad_buttons(PAD_PLAY),
        },
        'board': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '16', 'p2score': '1',
            'p1high': 'Highest break 8', 'p2high': 'Highest break 1', 'frames': '0 \u2013 0', 'bestof': 'Best of 5',
            'break': '0', 'ballon': 'Red', 'ball': RED, 'remaining': '131 remaining',
            'misseswho': BEA, 'misseswords': TWO_MISSES, 'frame': f'Frame 1 \u00b7 {RUNNING}', 'at the table': 'p1name',
        },
        'overlay': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '16', 'p2score': '1', 'p1frames': '0', 'bestof': '(5)',
            'p2frames': '0', 'break': '0', 'ballon': 'Red', 'ball': RED, 'misseswho': BEA, 'misseswords': TWO_MISSES,
            'at the table': 'p1name', 'tab at': 'left',
        },
        'venue': {
            **CARD, 'name1': ANN, 'frames1': '0', 'score1': '16', 'name2': BEA, 'frames2': '0', 'score2': '1',
            'bestof': 'Best of 5', 'play': 'Break 0', 'time': f'Frame 1 \u00b7 {RUNNING}', 'at the table': 'name1',
        },
    },
    # Once the frame is over: its result in place of the ball on, the points
    # remaining and the snookers; the board keeps the break of the player
    # at the table, as the audience display does. On the venue's card the
    # frame's time stays whole and the result gives way: at the size of one
    # card on the screen, even the result of a frame between two names of
    # common length is cut short, whole in its tooltip.
    'frame-over.json': {
        # End of Frame up, with its OK: no black to be won.
        'pad': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '8', 'p2score': '9', 'p1frames': 'Frames 0',
            'p2frames': 'Frames 1', 'bestof': 'Best of 5', 'framenumber': 'Frame 1', 'resultwho': BEA,
            'resultwords': ' wins the frame 9\u20138', 'why': WHY_FRAME_OVER, 'at the table': 'p2name',
            'dialog': 'framedialog', 'frameresultwho': BEA, 'frameresultwords': ' wins the frame 9\u20138',
            **pad_buttons(STEPS_BACK, 'nextframe', 'frameundo'),
        },
        'board': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '8', 'p2score': '9',
            'p1high': 'Highest break 8', 'p2high': 'Highest break 9', 'frames': '0 \u2013 1', 'bestof': 'Best of 5',
            'break': '9', 'resultwho': BEA, 'resultwords': ' wins the frame 9\u20138',
            'frame': f'Frame 1 \u00b7 {RUNNING}', 'at the table': 'p2name',
        },
        'overlay': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '8', 'p2score': '9', 'p1frames': '0', 'bestof': '(5)',
            'p2frames': '1', 'resultwho': BEA, 'resultwords': ' wins the frame 9\u20138', 'at the table': 'p2name',
            'tab at': 'middle',
        },
        'venue': {
            **CARD, 'name1': ANN, 'frames1': '0', 'score1': '8', 'name2': BEA, 'frames2': '1', 'score2': '9',
            'bestof': 'Best of 5', 'resultwho': BEA, 'resultwords': ' wins the frame 9\u20138',
            'at the table': 'name2',
        },
    },
    'frame-level.json': {
        # End of Frame up, asking who won the re-spotted black.
        'pad': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '15', 'p2score': '15', 'p1frames': 'Frames 0',
            'p2frames': 'Frames 1', 'bestof': 'Best of 5', 'framenumber': 'Frame 2',
            'resultwords': 'Frame level at 15\u201315: the black is re-spotted', 'why': WHY_FRAME_OVER,
            'at the table': 'p2name', 'dialog': 'framedialog',
            'frameresultwords': 'Frame level at 15\u201315: the black is re-spotted', 'black1who': ANN,
            'black2who': BEA, **pad_buttons(STEPS_BACK, 'black1', 'black2', 'frameundo'),
        },
        'board': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '15', 'p2score': '15',
            'p1high': 'Highest break 8', 'p2high': 'Highest break 9', 'frames': '0 \u2013 1', 'bestof': 'Best of 5',
            'break': '1', 'resultwords': 'Frame level at 15\u201315: the black is re-spotted',
            'frame': f'Frame 2 \u00b7 {RUNNING}', 'at the table': 'p2name',
        },
        'overlay': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '15', 'p2score': '15', 'p1frames': '0', 'bestof': '(5)',
            'p2frames': '1', 'resultwords': 'Frame level at 15\u201315: the black is re-spotted',
            'at the table': 'p2name', 'tab at': 'middle',
        },
        'venue': {
            **CARD, 'name1': ANN, 'frames1': '0', 'score1': '15', 'name2': BEA, 'frames2': '1', 'score2': '15',
            'bestof': 'Best of 5', 'resultwords': 'Frame level at 15\u201315: the black is re-spotted',
            'at the table': 'name2',
        },
    },
    'game-over.json': {
        # The next frame's 0-0 is never played: the pad and the board show
        # the frames won and the result, no scores, no break and nobody at
        # the table; the pad has nothing to press but Undo. The document
        # after this one, a frame in play, shows them all again.
        'pad': {
            'p1name': ANN, 'p2name': BEA, 'p1frames': 'Frames 2', 'p2frames': 'Frames 1', 'bestof': 'Best of 3',
            'resultwho': ANN, 'resultwords': ' wins 2\u20131', 'why': WHY_GAME_OVER, **pad_buttons(['undo']),
        },
        'board': {
            'p1name': ANN, 'p2name': BEA, 'p1high': 'Highest break 8', 'p2high': 'Highest break 0',
            'frames': '2 \u2013 1', 'bestof': 'Best of 3', 'resultwho': ANN, 'resultwords': ' wins 2\u20131',
            'frame': 'Game over',
        },
        'overlay': {
            'p1name': ANN, 'p2name': BEA, 'p1score': '0', 'p2score': '0', 'p1frames': '2', 'bestof': '(3)',
            'p2frames': '1', 'resultwho': ANN, 'resultwords': ' wins 2\u20131', 'at the table': 'p1name',
            'tab at': 'middle',
        },
        'venue': {
            **CARD, 'name1': ANN, 'frames1': '2', 'score1': '0', 'name2': BEA, 'frames2': '1', 'score2': '0',
            'bestof': 'Best of 3', 'resultwho': ANN, 'resultwords': ' wins 2\u20131', 'at the table': 'name1',
        },
    },
    # The longest names and the widest scores: only the names give way, with
    # "…", and the words after a name stay whole.
    'long-names-misses.json': {
        'pad': {
            'p1name': LONG_LATIN, 'p2name': LONG_CJK, 'p1score': '-32760', 'p2score': '32767',
            'p1frames': 'Frames 0', 'p2frames': 'Frames 0', 'bestof': 'Best of 5', 'framenumber': 'Frame 1',
            'break': 'Break 0', 'ballon': 'On: Red', 'redsleft': '15 reds left', 'remaining': '147 remaining',
            'snookers': 'Snookers required: 16345', 'misseswho': LONG_CJK, 'misseswords': TWO_MISSES,
            'at the table': 'p1name', **pad_buttons(PAD_PLAY),
        },
        'board': {
            'p1name': LONG_LATIN, 'p2name': LONG_CJK, 'p1score': '-32760', 'p2score': '32767',
            'p1high': 'Highest break 0', 'p2high': 'Highest break 0', 'frames': '0 \u2013 0', 'bestof': 'Best of 5',
            'break': '0', 'ballon': 'Red', 'ball': RED, 'remaining': '147 remaining',
            'snookers': 'Snookers required: 16345', 'misseswho': LONG_CJK, 'misseswords': TWO_MISSES,
            'frame': f'Frame 1 \u00b7 {RUNNING}', 'at the table': 'p1name',
        },
        'overlay': {
            'p1name': LONG_LATIN, 'p2name': LONG_CJK, 'p1score': '-32760', 'p2score': '32767', 'p1frames': '0',
            'bestof': '(5)', 'p2frames': '0', 'break': '0', 'ballon': 'Red', 'ball': RED, 'misseswho': LONG_CJK,
            'misseswords': TWO_MISSES, 'at the table': 'p1name', 'tab at': 'left',
        },
        'venue': {
            **CARD, 'name1': LONG_LATIN, 'frames1': '0', 'score1': '-32760', 'name2': LONG_CJK, 'frames2': '0',
            'score2': '32767', 'bestof': 'Best of 5', 'play': 'Break 0', 'time': f'Frame 1 \u00b7 {RUNNING}',
            'at the table': 'name1',
        },
        'cut short': {
            'board at 1280': 'p1name… p2name… misseswho…',
            'board at 390': 'p1name… p2name… misseswho…',
            'overlay at 1280': 'p1name… p2name… misseswho…',
            'pad at 390': 'p1name… p2name… misseswho…',
            'pad at 1024': 'p1name… p2name… misseswho…',
            'venue at 1280': 'name1… name2…',
        },
    },
    'long-names-frame-over.json': {
        'pad': {
            'p1name': LONG_LATIN, 'p2name': LONG_CJK, 'p1score': '0', 'p2score': '1', 'p1frames': 'Frames 0',
            'p2frames': 'Frames 1', 'bestof': 'Best of 5', 'framenumber': 'Frame 1', 'resultwho': LONG_CJK,
            'resultwords': ' wins the frame 1\u20130', 'why': WHY_FRAME_OVER, 'at the table': 'p2name',
            'dialog': 'framedialog', 'frameresultwho': LONG_CJK, 'frameresultwords': ' wins the frame 1\u20130',
            **pad_buttons(STEPS_BACK, 'nextframe', 'frameundo'),
        },
        'board': {
            'p1name': LONG_LATIN, 'p2name': LONG_CJK, 'p1score': '0', 'p2score': '1',
            'p1high': 'Highest break 0', 'p2high': 'Highest break 1', 'frames': '0 \u2013 1', 'bestof': 'Best of 5',
            'break': '1', 'resultwho': LONG_CJK, 'resultwords': ' wins the frame 1\u20130',
            'frame': f'Frame 1 \u00b7 {RUNNING}', 'at the table': 'p2name',
        },
        'overlay': {
            'p1name': LONG_LATIN, 'p2name': LONG_CJK, 'p1score': '0', 'p2score': '1', 'p1frames': '0',
            'bestof': '(5)', 'p2frames': '1', 'resultwho': LONG_CJK, 'resultwords': ' wins the frame 1\u20130',
            'at the table': 'p2name', 'tab at': 'middle',
        },
        'venue': {
            **CARD, 'name1': LONG_LATIN, 'frames1': '0', 'score1': '0', 'name2': LONG_CJK, 'frames2': '1',
            'score2': '1', 'bestof': 'Best of 5', 'resultwho': LONG_CJK, 'resultwords': ' wins the frame 1\u20130',
            'at the table': 'name2',
        },
        'cut short': {
            'board at 1280': 'p1name… p2name… resultwho…',
            'board at 390': 'p1name… p2name… resultwho…',
            'overlay at 1280': 'p1name… p2name… resultwho…',
            'pad at 390': 'p1name… p2name… resultwho…',
            'pad at 1024': 'p1name… p2name… resultwho…',
            'venue at 1280': 'name1… name2… resultwho…',
        },
    },
    # A combining accent, Greek, and Arabic written right to left.
    'other-scripts-misses.json': {
        'pad': {
            'p1name': GREEK, 'p2name': ARABIC, 'p1score': '8', 'p2score': '1', 'p1frames': 'Frames 0',
            'p2frames': 'Frames 0', 'bestof': 'Best of 5', 'framenumber': 'Frame 1', 'break': 'Break 0',
            'ballon': 'On: Red', 'redsleft': '14 reds left', 'remaining': '139 remaining', 'misseswho': ARABIC,
            'misseswords': TWO_MISSES, 'misses as read': ARABIC[::-1] + TWO_MISSES, 'at the table': 'p1name',
            **pad_buttons(PAD_PLAY),
        },
        'board': {
            'p1name': GREEK, 'p2name': ARABIC, 'p1score': '8', 'p2score': '1',
            'p1high': 'Highest break 0', 'p2high': 'Highest break 1', 'frames': '0 \u2013 0', 'bestof': 'Best of 5',
            'break': '0', 'ballon': 'Red', 'ball': RED, 'remaining': '139 remaining',
            'misseswho': ARABIC, 'misseswords': TWO_MISSES, 'misses as read': ARABIC[::-1] + TWO_MISSES,
            'frame': f'Frame 1 \u00b7 {RUNNING}', 'at the table': 'p1name',
        },
        'overlay': {
            'p1name': GREEK, 'p2name': ARABIC, 'p1score': '8', 'p2score': '1', 'p1frames': '0', 'bestof': '(5)',
            'p2frames': '0', 'break': '0', 'ballon': 'Red', 'ball': RED, 'misseswho': ARABIC,
            'misseswords': TWO_MISSES, 'misses as read': ARABIC[::-1] + TWO_MISSES, 'at the table': 'p1name',
            'tab at': 'left',
        },
        'venue': {
            **CARD, 'name1': GREEK, 'frames1': '0', 'score1': '8', 'name2': ARABIC, 'frames2': '0', 'score2': '1',
            'bestof': 'Best of 5', 'play': 'Break 0', 'time': f'Frame 1 \u00b7 {RUNNING}', 'at the table': 'name1',
        },
    },
    'other-scripts-frame-over.json': {
        'pad': {
            'p1name': GREEK, 'p2name': ARABIC, 'p1score': '0', 'p2score': '8', 'p1frames': 'Frames 0',
            'p2frames': 'Frames 1', 'bestof': 'Best of 5', 'framenumber': 'Frame 1', 'resultwho': ARABIC,
            'resultwords': ' wins the frame 8\u20130', 'result as read': ARABIC[::-1] + ' wins the frame 8\u20130',
            'why': WHY_FRAME_OVER, 'at the table': 'p2name', 'dialog': 'framedialog', 'frameresultwho': ARABIC,
            'frameresultwords': ' wins the frame 8\u20130', **pad_buttons(STEPS_BACK, 'nextframe', 'frameundo'),
        },
        'board': {
            'p1name': GREEK, 'p2name': ARABIC, 'p1score': '0', 'p2score': '8',
            'p1high': 'Highest break 0', 'p2high': 'Highest break 8', 'frames': '0 \u2013 1', 'bestof': 'Best of 5',
            'break': '8', 'resultwho': ARABIC, 'resultwords': ' wins the frame 8\u20130',
            'result as read': ARABIC[::-1] + ' wins the frame 8\u20130', 'frame': f'Frame 1 \u00b7 {RUNNING}',
            'at the table': 'p2name',
        },
        'overlay': {
            'p1name': GREEK, 'p2name': ARABIC, 'p1score': '0', 'p2score': '8', 'p1frames': '0', 'bestof': '(5)',
            'p2frames': '1', 'resultwho': ARABIC, 'resultwords': ' wins the frame 8\u20130',
            'result as read': ARABIC[::-1] + ' wins the frame 8\u20130', 'at the table': 'p2name', 'tab at': 'middle',
        },
        'venue': {
            **CARD, 'name1': GREEK, 'frames1': '0', 'score1': '0', 'name2': ARABIC, 'frames2': '1', 'score2': '8',
            'bestof': 'Best of 5', 'resultwho': ARABIC, 'resultwords': ' wins the frame 8\u20130',
            'result as read': ARABIC[::-1] + ' wins the frame 8\u20130', 'at the table': 'name2',
        },
    },
    # The winner's name holds an override: the result's words and figures
    # still read left to right after it.
    'override-in-a-name-frame-over.json': {
        'pad': {
            'p1name': HEBREW, 'p2name': OVERRIDE, 'p1score': '0', 'p2score': '8', 'p1frames': 'Frames 0',
            'p2frames': 'Frames 1', 'bestof': 'Best of 5', 'framenumber': 'Frame 1', 'resultwho': OVERRIDE,
            'resultwords': ' wins the frame 8\u20130', 'result as read': OVERRIDE_AS_READ + ' wins the frame 8\u20130',
            'why': WHY_FRAME_OVER, 'at the table': 'p2name', 'dialog': 'framedialog', 'frameresultwho': OVERRIDE,
            'frameresultwords': ' wins the frame 8\u20130', **pad_buttons(STEPS_BACK, 'nextframe', 'frameundo'),
        },
        'board': {
            'p1name': HEBREW, 'p2name': OVERRIDE, 'p1score': '0', 'p2score': '8',
            'p1high': 'Highest break 0', 'p2high': 'Highest break 8', 'frames': '0 \u2013 1', 'bestof': 'Best of 5',
            'break': '8', 'resultwho': OVERRIDE, 'resultwords': ' wins the frame 8\u20130',
            'result as read': OVERRIDE_AS_READ + ' wins the frame 8\u20130', 'frame': f'Frame 1 \u00b7 {RUNNING}',
            'at the table': 'p2name',
        },
        'overlay': {
            'p1name': HEBREW, 'p2name': OVERRIDE, 'p1score': '0', 'p2score': '8', 'p1frames': '0', 'bestof': '(5)',
            'p2frames': '1', 'resultwho': OVERRIDE, 'resultwords': ' wins the frame 8\u20130',
            'result as read': OVERRIDE_AS_READ + ' wins the frame 8\u20130', 'at the table': 'p2name',
            'tab at': 'middle',
        },
        'venue': {
            **CARD, 'name1': HEBREW, 'frames1': '0', 'score1': '0', 'name2': OVERRIDE, 'frames2': '1', 'score2': '8',
            'bestof': 'Best of 5', 'resultwho': OVERRIDE, 'resultwords': ' wins the frame 8\u20130',
            'result as read': OVERRIDE_AS_READ + ' wins the frame 8\u20130', 'at the table': 'name2',
        },
    },
}

# The index names the pages and the document, and reads no document itself.
INDEX = {'board': 'Board', 'overlay': 'Overlay', 'overlaytop': 'at the top', 'state': 'state.json'}

# Run in each page before its own scripts: the clock fixed, the page's
# errors kept, and the latest document its WebSocket handler has shown, set
# once the handler has returned.
WATCH = f'''
const fixedNow = Date.parse('{CLOCK}');
Date.now = () => fixedNow;
window.pageErrors = [];
addEventListener('error', event => pageErrors.push(event.message));
const handler = Object.getOwnPropertyDescriptor(WebSocket.prototype, 'onmessage');
Object.defineProperty(WebSocket.prototype, 'onmessage', {{
    get() {{ return handler.get.call(this); }},
    set(show) {{
        handler.set.call(this, event => {{
            show(event);
            window.shownDocument = event.data;
        }});
    }},
}});
'''

# What the page shows, as a viewer sees it, as JSON: within the element ROOT
# names, the page's body or a dialog. An element of a card of the venue's
# board, which has no id, is known by its last class ("name1").
SEEN = '''JSON.stringify((root => {
    const seen = {};
    const elements = [...root.querySelectorAll('[id], .table *')];
    const keyOf = element => element.id || element.classList[element.classList.length - 1];
    const shown = element => element.checkVisibility({visibilityProperty: true});
    // A button is read by whether it can be pressed, an entry by its value.
    const leaves = elements.filter(element => element.children.length === 0 && shown(element));
    for (const element of leaves.filter(element => element.tagName !== 'BUTTON')) {
        if (element.tagName === 'INPUT')
            seen[keyOf(element)] = element.type === 'checkbox' ? String(element.checked) : element.value;
        else if (element.textContent !== '')
            seen[keyOf(element)] = element.textContent;
        if (element.hasAttribute('title') && element.title !== element.textContent)
            seen[`${keyOf(element)} title`] = element.title;
    }
    const buttons = [...root.querySelectorAll('button[id]')].filter(shown);
    for (const [key, which] of [['buttons', false], ['disabled', true]]) {
        const ids = buttons.filter(button => button.disabled === which).map(keyOf);
        if (ids.length > 0)
            seen[key] = ids.join(' ');
    }
    const dialogs = [...root.querySelectorAll('dialog[open]')];
    if (dialogs.length > 0)
        seen.dialog = dialogs.map(keyOf).join(' ');
    // A text that begins with a name written right to left, or holding a
    // directional control, read as it stands on the screen from left to
    // right, letter by letter where each is painted: the letters of the name
    // reversed, as they appear, and every figure where a viewer finds it.
    const readLeftToRight = element => {
        const letters = [];
        const texts = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
        for (let text = texts.nextNode(); text; text = texts.nextNode())
            for (let at = 0; at < text.length; ++at) {
                const letter = document.createRange();
                letter.setStart(text, at);
                letter.setEnd(text, at + 1);
                const box = letter.getBoundingClientRect();
                if (box.width > 0)
                    letters.push({x: box.left + box.width / 2, y: box.top + box.height / 2, letter: text.data[at]});
            }
        // Line by line, top to bottom: letters whose middles lie within a few
        // pixels of one another's height share a line.
        letters.sort((one, other) => one.y - other.y);
        const lines = [];
        for (const letter of letters) {
            if (lines.length === 0 || letter.y - lines[lines.length - 1][0].y > 4)
                lines.push([]);
            lines[lines.length - 1].push(letter);
        }
        return lines.map(line => line.sort((one, other) => one.x - other.x).map(each => each.letter).join(''))
            .join(' ').replace(/ +/g, ' ');
    };
    const steered = /[\u0590-\u08ff\u200e\u200f\u202a-\u202e\u2066-\u2069\ufb1d-\ufdff\ufe70-\ufefe]/;
    for (const element of [...root.querySelectorAll('.named, .result')].filter(shown))
        if (steered.test(element.textContent))
            seen[`${keyOf(element)} as read`] = readLeftToRight(element);
    const marked = [...root.querySelectorAll('#p1name, #p2name, .name1, .name2')]
        .filter(name => shown(name) && getComputedStyle(name).color === 'rgb(255, 214, 10)');
    if (marked.length > 0)
        seen['at the table'] = marked.map(keyOf).join(' ');
    const ball = root.querySelector('#ball');
    if (ball && shown(ball))
        seen.ball = getComputedStyle(ball).backgroundImage.includes('conic-gradient')
            ? 'six colours' : getComputedStyle(ball).backgroundColor;
    // The overlay's tab of the break and the ball on stands on the side of
    // the player at the table, the result's in the middle.
    const tab = root.querySelector('#tab');
    if (tab && shown(tab)) {
        const bar = document.getElementById('bar').getBoundingClientRect();
        const box = tab.getBoundingClientRect();
        const [left, right] = [box.left - bar.left, bar.right - box.right];
        seen['tab at'] = Math.abs(left - right) < 2 ? 'middle' : left < right ? 'left' : 'right';
    }
    const cut = elements.filter(element => element.scrollWidth > element.clientWidth)
        .map(element => keyOf(element) + (getComputedStyle(element).textOverflow === 'ellipsis' ? '…' : ''));
    if (cut.length > 0)
        seen['cut short'] = cut.join(' ');
    if (document.documentElement.scrollWidth > innerWidth)
        seen['scrolls sideways'] = true;
    if (pageErrors.length > 0)
        seen['errors'] = pageErrors.join('; ');
    return seen;
})(ROOT))'''


class View:
    """A page in a tab of its own, at the size of the screen it is seen on:
    "board at 390"."""

    def __init__(self, browser, feed, page, width, height, query=''):
        self.browser = browser
        self.page = page
        self.name = f'{page} at {width}'
        url = f'{feed.url}/' + ('' if page == 'index' else page) + query
        # The venue's board reads its messages as the page is painted, which
        # only a page in front is: it has a window of its own, which the
        # other pages, in tabs behind, leave in front. So has the pad: a key
        # reaches only a page in front, and Escape closes its End of Frame.
        front = page in ('venue', 'pad')
        self.target = browser.call('Target.createTarget', url='about:blank', newWindow=front,
                                   background=not front)['targetId']
        self.session = browser.attach(self.target)
        browser.call('Page.enable', self.session)
        browser.call('Page.addScriptToEvaluateOnNewDocument', self.session, source=WATCH)
        browser.call('Emulation.setDeviceMetricsOverride', self.session, width=width, height=height,
                     deviceScaleFactor=1, mobile=False)
        browser.call('Page.navigate', self.session, url=url)

    def evaluate(self, expression):
        return self.browser.evaluate(self.session, expression)

    def close(self):
        self.browser.call('Target.closeTarget', targetId=self.target)

    def awaited(self, expression):
        """The value the promise the expression gives settles on."""
        result = self.browser.call('Runtime.evaluate', self.session, expression=expression, awaitPromise=True,
                                   returnByValue=True)
        return result['result'].get('value', result.get('exceptionDetails', {}).get('text'))

    def until(self, expression, seconds=10):
        """Whether the expression comes true within the time."""
        deadline = time.monotonic() + seconds
        while self.evaluate(expression) != 'true':
            if time.monotonic() > deadline:
                return False
            time.sleep(0.02)
        return True

    def press_key(self, key, key_code):
        """A key pressed and let go on the page: Escape, say, whose key and
        code are both "Escape" and whose key code is 27."""
        for kind in ('rawKeyDown', 'keyUp'):
            self.browser.call('Input.dispatchKeyEvent', self.session, type=kind, key=key, code=key,
                              windowsVirtualKeyCode=key_code)

    def seen(self, within='document.body'):
        """What the page shows, or what the element the expression names shows."""
        return json.loads(self.evaluate(SEEN.replace('ROOT', within)))

    def showed(self, text):
        """An expression true once the page has shown the document: one of
        the feed's, or the table's state on the venue's board."""
        if self.page == 'venue':
            return f'window.shownMatch === JSON.stringify(JSON.parse({json.dumps(text)}))'
        return f'window.shownDocument === {json.dumps(text)}'


# The venue's board, once its scripts have run and before any table has
# published: each table it shows is kept, as the match it showed last.
FOLLOW_VENUE = '''(() => {
    const show = showTable;
    showTable = table => {
        show(table);
        window.shownMatch = JSON.stringify(table.match);
    };
    return 'true';
})()'''

# The venue's board with no table on the broker yet.
VENUE_EMPTY = {'empty': 'No tables on the broker yet'}


def follow_venue(venue):
    """The venue's board followed, and its faults before any table."""
    if not venue.until('typeof showTable === "function" || pageErrors.length > 0') \
            or venue.evaluate('pageErrors.length') != '0':
        return [f'{venue.name} did not load: {venue.seen()}']
    venue.evaluate(FOLLOW_VENUE)
    venue.until('!document.getElementById("empty").hidden')
    return differences(venue.name, 'no table', venue.seen(), VENUE_EMPTY)


def differences(view, document, seen, expected):
    return [f'{view} showing {document}: {key} is {seen.get(key, "(not shown)")!r}, '
            f'{expected.get(key, "(not shown)")!r} expected'
            for key in sorted(set(seen) | set(expected)) if seen.get(key) != expected.get(key)]


def start_browser(profile):
    """A headless Chromium, once it has written the port of its DevTools
    protocol in its profile. It asks for nothing from the network."""
    log = open(f'{profile}.log', 'w')
    browser = subprocess.Popen(
        ['chromium', '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
         f'--user-data-dir={profile}', '--remote-debugging-port=0', 'about:blank'],
        stdout=subprocess.DEVNULL, stderr=log)
    log.close()
    port_file = pathlib.Path(profile, 'DevToolsActivePort')
    deadline = time.monotonic() + 20
    while len(port_file.read_text().split() if port_file.exists() else []) < 2:
        if browser.poll() is not None or time.monotonic() > deadline:
            sys.exit(f'FAIL: the browser did not start:\n{pathlib.Path(f"{profile}.log").read_text()[-2000:]}')
        time.sleep(0.05)
    return browser


def stop_browser(browser, profile):
    """Ends the browser, then its helpers, which are not its children: each
    is known by the profile in its command line."""
    browser.terminate()
    try:
        browser.wait(10)
    except subprocess.TimeoutExpired:
        browser.kill()
        browser.wait()
    deadline = time.monotonic() + 5
    while helpers := [pid for pid in os.listdir('/proc') if pid.isdigit() and runs_in(pid, profile)]:
        if time.monotonic() > deadline:
            for pid in helpers:
                try:
                    os.kill(int(pid), 9)
                except OSError:
                    pass
        time.sleep(0.1)


def runs_in(pid, profile):
    try:
        return profile.encode() in pathlib.Path(f'/proc/{pid}/cmdline').read_bytes()
    except OSError:
        return False


def check_pages(feed, broker, browser, documents):
    faults = []
    index = View(browser, feed, 'index', 1280, 720)
    venue = View(browser, feed, 'venue', 1280, 720, f'?broker={broker.url}')
    # The pad paired with a code of its own, which only its presses carry.
    pads = [View(browser, feed, 'pad', width, height, '#code=stand-in') for width, height in ((390, 844), (1024, 768))]
    views = [View(browser, feed, 'board', 1280, 720), View(browser, feed, 'board', 390, 844),
             View(browser, feed, 'overlay', 1280, 720), venue, *pads]
    faults += follow_venue(venue)

    if not index.until('document.readyState === "complete"'):
        faults.append('the index did not load')
    faults += differences(index.name, 'no document', index.seen(), INDEX)
    answered = index.awaited('''Promise.all([...document.querySelectorAll('a')].map(link =>
        fetch(link.href).then(answer => `${link.getAttribute('href')} ${answer.status}`))).then(all => all.join(', '))''')
    if answered != '/board 200, /overlay 200, /overlay?side=top 200, /state.json 200':
        faults.append(f'the index links to what is not served: {answered}')

    for name, expected in EXPECTED.items():
        text = (documents / name).read_text()
        feed.send(text)
        # As table 1 publishes its state to the venue's broker.
        broker.publish('cuetally/1/state', text)
        for view in list(views):
            # A page whose script failed shows its errors at once; one that
            # never shows a document is left out from then on.
            if not view.until(f'{view.showed(text)} || pageErrors.length > 0'):
                faults.append(f'{view.name} never showed {name}')
                views.remove(view)
                continue
            wanted = dict(expected[view.page])
            if view.name in expected.get('cut short', {}):
                wanted['cut short'] = expected['cut short'][view.name]
            faults += differences(view.name, name, view.seen(), wanted)
            if view.page == 'pad' and 'pad scores' in expected:
                faults += change_scores(view, name, expected['pad scores'])
            if view.page == 'pad' and json.loads(text)['state'] == 'frame over':
                faults += end_of_frame_stays(view, name)
    return faults


def end_of_frame_stays(pad, name):
    """End of Frame, closed by Escape as by a phone's back gesture, is back
    at once while the frame is over: without it the pad, its buttons of
    play disabled, would have no way on."""
    pad.evaluate(WATCH_END_OF_FRAME)
    pad.press_key('Escape', 27)
    if not pad.until('window.endOfFrameClosed'):
        return [f'{pad.name} showing {name}: Escape did not close End of Frame']
    if not pad.until('document.getElementById("framedialog").open'):
        return [f'{pad.name} showing {name}: End of Frame closed and stayed closed']
    return []


# Notes when End of Frame next closes.
WATCH_END_OF_FRAME = """(dialog => {
    window.endOfFrameClosed = false;
    dialog.addEventListener('close', () => window.endOfFrameClosed = true, {once: true});
    return 'true';
})(document.getElementById('framedialog'))"""


def change_scores(pad, name, expected):
    """What the pad's Change Scores dialog shows, pressed, then cancelled."""
    pad.evaluate('document.getElementById("scores").click()')
    if not pad.until('document.getElementById("scoresdialog").open'):
        return [f'{pad.name} showing {name}: Change Scores did not open']
    faults = differences(f'{pad.name}\'s Change Scores', name, pad.seen('document.getElementById("scoresdialog")'),
                         expected)
    pad.evaluate('document.getElementById("scorescancel").click()')
    if not pad.until('!document.getElementById("scoresdialog").open'):
        faults.append(f'{pad.name} showing {name}: Change Scores did not close')
    return faults


def main(pages, documents):
    documents = pathlib.Path(documents)
    unexpected = sorted({path.name for path in documents.glob('*.json')} ^ set(EXPECTED))
    if unexpected:
        sys.exit(f'FAIL: documents without what the pages show of them, or the reverse: {", ".join(unexpected)}')
    if shutil.which('chromium') is None:
        print('SKIP: chromium is not installed (scripts/setup.sh installs it)')
        sys.exit(77)
    began = time.monotonic()
    work = tempfile.mkdtemp()
    profile = f'{work}/browser'
    # Before any game, as the program's feed does.
    feed = FeedStandIn(pages, (documents / 'no-game.json').read_text())
    broker = BrokerStandIn()
    browser = start_browser(profile)
    try:
        faults = check_pages(feed, broker, Browser(profile), documents)
    finally:
        stop_browser(browser, profile)
        broker.stop()
        feed.stop()
        shutil.rmtree(work, ignore_errors=True)
    if faults:
        sys.exit('FAIL:\n' + '\n'.join(faults))
    print(f'PASS: the index, the board at two sizes, the overlay, the venue\'s board and the scoring pad at '
          f'two sizes showed all {len(EXPECTED)} documents as written, in {time.monotonic() - began:.1f} s')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
