-- The block of the bank registry's Q_ExecCopia: a copy of a barcode type with
-- its field configurations for another bank (or the same one). The copy is
-- never the destination's default. Returns the new type, or null when the
-- origin does not exist.
CREATE OR REPLACE FUNCTION kaldo_fin.copia_tipo_codbar(origem numeric, banco_destino numeric)
 RETURNS numeric
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_descricao kaldo_fin.tipo_codbar.descricao%TYPE;
  v_novo numeric;
BEGIN
  SELECT t.descricao INTO v_descricao FROM kaldo_fin.tipo_codbar t WHERE t.id_tipo_codbar = origem;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  v_novo := nextval('kaldo_fin.sq_tipo_codbar');
  INSERT INTO kaldo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao) VALUES (v_novo, banco_destino, v_descricao);
  INSERT INTO kaldo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo,
                                       posicao, tamanho, tipo)
  SELECT nextval('kaldo_fin.sq_config_boleto'), v_novo, banco_destino, c.ordem, c.descricao, c.nome_campo, c.posicao,
         c.tamanho, c.tipo
    FROM kaldo_fin.config_boleto c
   WHERE c.id_tipo_codbar = origem
   ORDER BY c.sequencial_config_boleto;
  RETURN v_novo;
END;
$function$;
