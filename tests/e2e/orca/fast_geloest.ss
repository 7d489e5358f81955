# The first puzzle of tests/data/puzzles/easy50.txt, solved, with four cells of the centre box
# emptied again: row 4, column 5 (3); row 5, columns 5 and 6 (6, 4); row 6, column 5 (9).
483921657
967345821
251876493
5481.2976
7295..138
1367.8245
372689514
814253769
695417382
