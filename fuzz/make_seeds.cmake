# Writes the fuzz targets' seeds: the checked-in files of SEEDS/<target>/ and
# the ones made here from the stand-in server's demo tournament (FIXTURE),
# into OUT/<target>/.
#   cmake -DFIXTURE=... -DSEEDS=... -DOUT=... -P make_seeds.cmake

file(REMOVE_RECURSE ${OUT})
file(COPY ${SEEDS}/ DESTINATION ${OUT})
file(READ ${FIXTURE} detail)

function(seed target name content)
  file(WRITE ${OUT}/${target}/${name} "${content}")
endfunction()

# A reply as the reply targets read it: status line, content type line, body.
function(reply_seed target name status content_type body)
  seed(${target} ${name} "${status}\n${content_type}\n${body}")
endfunction()

# The detail whole, for every reader of it.
foreach(target json_rules tournament_detail match_record)
  seed(${target} demo_tournament.json "${detail}")
endforeach()

# Parts of it: one player's statistics, the users, the matches sent as the
# text of their list, one match on its own.
string(JSON statistics_item GET "${detail}" statistics 0)
seed(json_rules statistics_item.json "${statistics_item}")
string(JSON users GET "${detail}" users)
seed(json_rules users.json "${users}")
string(JSON matches GET "${detail}" matches_list)
string(REPLACE "\\" "\\\\" escaped_matches "${matches}")
string(REPLACE "\"" "\\\"" escaped_matches "${escaped_matches}")
string(REPLACE "\n" "" escaped_matches "${escaped_matches}")
seed(match_record matches_as_text.json "{\"matches_list\": \"${escaped_matches}\"}")
string(JSON first_match GET "${detail}" matches_list 0)
seed(json_rules match.json "${first_match}")

# The registered players as the picker's list sends them: PHP-serialised.
string(JSON player_total LENGTH "${detail}" players)
math(EXPR last "${player_total} - 1")
set(serialised "a:${player_total}:{")
foreach(index RANGE ${last})
  string(JSON player GET "${detail}" players ${index})
  string(APPEND serialised "i:${index};i:${player};")
endforeach()
string(APPEND serialised "}")
seed(player_count players_serialised.txt "${serialised}")
string(JSON tournament_id GET "${detail}" id)
string(JSON tournament_name GET "${detail}" name)
seed(player_count list_page.json
     "{\"total\":1,\"data\":[{\"id\":\"${tournament_id}\",\"name\":\"${tournament_name}\",\"tournament_type\":\"1\",\"players\":\"${serialised}\",\"max_players\":\"16\",\"open_registration\":\"1\",\"close_tournament\":\"0\"}]}")

# The signed-in user of a sign-in reply: the fixture's first user.
string(JSON first_user GET "${detail}" users 0)
seed(login_reply signed_in.json
     "{\"success\":true,\"message\":\"ok\",\"access_token\":\"tok-1\",\"refresh_token\":\"ref-1\",\"user\":${first_user}}")

# The detail as the detail route's reply.
reply_seed(reply_handling detail.txt 200 "application/json; charset=utf-8" "${detail}")
# A reply whose lists nest 10,000 deep, as a success and as a failure.
string(REPEAT "[" 10000 opened)
string(REPEAT "]" 10000 closed)
reply_seed(reply_handling deep_success.txt 200 "application/json" "{\"message\":${opened}${closed}}")
reply_seed(reply_handling deep_failure.txt 500 "application/json" "{\"error_code\":${opened}${closed}}")

# The fixture's tournament shared from the stand-in server's site: its QR code,
# and an application link naming the site's web pages.
set(site "http://127.0.0.1:8080")
set(encoded_site "http%3A%2F%2F127.0.0.1%3A8080")
seed(tournament_link qr_code.txt "${site}/tournament?id=${tournament_id}&website=${encoded_site}")
seed(tournament_link app_link.txt
     "zenqua://open/tournament?id=${tournament_id}&website=${encoded_site}&zenqua_url=${encoded_site}%2Fweb")
