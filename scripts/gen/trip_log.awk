# The worst case of the average injection-time method as a gas-controller log:
# a drive whose speed (150 to 9950 rpm) and load (0 to 1) wander as two
# independent bounded random walks, so every speed meets every load; stretches
# of `stretch` rows alternate between petrol (gas time 0) and gas, petrol first.
# Columns GIRI;BENZ;GAS;MAP, decimal commas, LF line ends. A Park-Miller
# generator with integer steps that doubles hold exactly keeps the bytes the
# same for every awk.
#
#   awk -v rows=262144 -v stretch=4096 -f scripts/gen/trip_log.awk > trip.csv
BEGIN {
  seed = 20261215
  print "GIRI;BENZ;GAS;MAP"
  v = 850; load = 0.3
  for (i = 0; i < rows; i++) {
    v += next_int(181) - 90
    if (v < 150) v = 150; else if (v > 9950) v = 9950
    load += (next_int(8001) - 4000) / 100000
    if (load < 0) load = 0; else if (load > 1) load = 1
    petrol = int(i / stretch) % 2 == 0
    benz = 1.0 + 25.4 * (petrol ? load : load * 1.01) + (next_int(100) - 50) / 1000
    map = 0.15 + 0.85 * load + next_int(100) / 10000
    line = sprintf("%d;%.2f;%.2f;%.2f", v, benz, petrol ? 0 : benz * 1.18, map)
    gsub(/\./, ",", line)
    print line
  }
}
function next_int(n) {
  seed = (seed * 48271) % 2147483647
  return seed % n
}
