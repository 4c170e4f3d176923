-- Ours: the incoming-note detail refuses to reopen a note whose payable
-- titles went through the financial approval; the database refuses it to
-- users by the same rule (approval on, a note of origin "M", "D" or "R", the
-- company's finance parameters not approving at the close; without approval
-- by the creator a title seen or approved blocks it, with it a title needing
-- approval blocks it unless the user has an approval level for the titles).
CREATE FUNCTION kaldo_mat.protege_reabertura_nota()
 RETURNS trigger
 LANGUAGE plpgsql
AS $function$
DECLARE
  p record;
  precisa boolean;
  aprovado boolean;
  titulos numeric[];
BEGIN
  IF NOT kaldo_fin.escrita_de_usuario() OR NEW.situacao IS DISTINCT FROM 'A'
     OR COALESCE(OLD.situacao, ' ') NOT IN ('F', 'C', 'R', 'O') OR COALESCE(NEW.origem, ' ') NOT IN ('M', 'D', 'R')
     OR COALESCE((SELECT max(c.aprovacao_pagamento) FROM kaldo.config_kaldo c), 0) <> 1 THEN
    RETURN NEW;
  END IF;
  SELECT f.aprova_titulo_fechamento_nota, f.permite_aprovacao_criador INTO p
    FROM kaldo_fin.parametros f WHERE f.codigo_empresa = NEW.codigo_empresa;
  IF NOT FOUND OR COALESCE(p.aprova_titulo_fechamento_nota, 0) <> 0 THEN
    RETURN NEW;
  END IF;
  SELECT COALESCE(bool_or(COALESCE(e.necessita_aprovacao, 0) = 1), false),
         COALESCE(bool_or(t.situacao_aprovacao IN ('V', 'A')), false), array_agg(t.sequencial_titulo_pagar)
    INTO precisa, aprovado, titulos
    FROM kaldo_fin.titulo_pagar t
    LEFT JOIN kaldo_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
   WHERE (t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM kaldo_mat.vencimentos_nota v
                                         WHERE v.sequencial_nota_entrada = NEW.sequencial_nota_entrada)
          OR (t.sequencial_nota_entrada = NEW.sequencial_nota_entrada
              AND NOT EXISTS (SELECT 1 FROM kaldo_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = NEW.sequencial_nota_entrada)))
     AND COALESCE(t.situacao_aprovacao, ' ') <> 'C' AND COALESCE(t.origem, ' ') NOT IN ('A', 'T');
  IF aprovado AND ((COALESCE(p.permite_aprovacao_criador, 0) = 0 AND NOT precisa)
                   OR (p.permite_aprovacao_criador = 1 AND precisa
                       AND NOT EXISTS (SELECT 1
                                         FROM kaldo_rh.funcionario f
                                         JOIN kaldo_ger.alcada_hierarquia h ON h.username = f.username AND h.tipo IN ('V', 'A')
                                         JOIN kaldo_ger.alcada a ON a.id_alcada = h.id_alcada
                                         JOIN kaldo_ger.tipo_alcada ta ON ta.id_tipo_alcada = a.id_tipo_alcada
                                         JOIN kaldo_fin.titulo_pagar t ON t.sequencial_especie_titulo = ta.sequencial_especie_titulo
                                        WHERE f.username = upper(session_user) AND t.sequencial_titulo_pagar = ANY (titulos)))) THEN
    RAISE EXCEPTION 'Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da aprovação para depois reabrir a nota!'
      USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END
$function$;
