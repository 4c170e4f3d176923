-- Finance parameters per company.
CREATE TABLE kaldo_fin.parametros (
  codigo_empresa numeric NOT NULL,
  separador_sufixo_parcela varchar(1),
  enviar_email_boleto numeric,
  imprime_comprovante_entrega numeric,
  caminho_imagens_cobrebemx varchar(200),
  imprime_boleto_laser numeric,  -- 1 laser slips, else dot-matrix
  id_auto_texto numeric,
  codigo_especie_cobranca numeric,
  juros_mora numeric,
  obrig_aprov_receber_manuais numeric,
  obrigatorio_objeto_custo numeric,
  CONSTRAINT parametros_pkey PRIMARY KEY (codigo_empresa)
);
